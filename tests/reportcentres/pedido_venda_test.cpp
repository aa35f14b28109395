// The order print from the sales-order window: volumes and weight of the items, the lines the company's options
// show, and the printed mark written only for a job sent to a printer.
#include "ModeloRelatorios.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "reportcentres/dmRelUG.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "sales/uVendas.h"
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace {

using teste::SessaoCentro;

// Data whose sums the tests rely on. Order 0000000401 has quantities 10, 10 and 3, which add up to
// 23, and item totals 100, 100 and 30, which add up to 230. P3 is packed in a unit that divides,
// P4 in one that multiplies, and P5 has no package, no volumes and no weight. Changing a row here
// changes the expected texts further down.
QStringList FixturePedidoVenda()
{
    return {
        "update EA set NOME = 'EMPRESA TESTE LTDA', CICCGC = '12.345.678/0001-90', UGGERAL = '2', PVCOMPLETO = 'C' "
        "where CODIGO = '01'",
        "insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, BAIRRO, CEP, CIDADE, ESTADO) values ('00001', "
        "'ALFA COMERCIO', 'RUA A, 10', 'CENTRO', '88000-000', 'FLORIANOPOLIS', 'SC')",
        "insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('01', 'CAIXA', 'D')",
        "insert into ACEC1301 (CODIGO, DESCRICAO, MULTIPLICA_OU_DIVIDE) values ('02', 'FARDO', 'M')",
        "insert into ACEC1101 (CODIGO, DESCRICAO, NO_VOLUMES, COD_EMB_COLECAO, PESO_BRUTO) values ('P3', 'CABO', 4, '01', 0.5)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, NO_VOLUMES, COD_EMB_COLECAO, PESO_BRUTO) values ('P4', 'FITA', 4, '02', 0.75)",
        "insert into ACEC1101 (CODIGO, DESCRICAO, NO_VOLUMES, PESO_BRUTO) values ('P5', 'ROLO', 0, 0)",
        "insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, VELOCAL, AUX2, OPERACAO, VEPESOBRUTO, "
        "VALOR_TOTAL) values ('0000000401', '2024-03-04', '00001', '01', '0', '00000', 12.50, 230)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000401', 1, 'P3', 10, 10, 100)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000401', 2, 'P4', 10, 10, 100)",
        "insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values ('0000000401', 3, 'P5', 3, 10, 30)",
    };
}

// Fixture of the order print: opens the session over the rows above and leaves quVenda on order
// 0000000401, as the sales window would have it when the user prints.
class PedidoVenda : public SessaoCentro {
protected:
    void SetUp() override
    {
        Abre(FixturePedidoVenda());
        auto* venda = dynamic_cast<db::Query*>(dm->DataSetPorNome("quVenda"));
        // Covers both a missing data set and one of another type, since the cast gives null in
        // either case; the lines below dereference it.
        ASSERT_TRUE(venda);
        // The query is closed before its parameter changes and then opened again, because an open
        // query keeps the rows it read with the old value.
        venda->Close();
        venda->ParamByName("pcod").SetAsString("0000000401");
        venda->Open();
        // This is a global, so a value left by another test would send the printed mark to the
        // wrong column.
        sIdImpPV.clear();
    }
    // Shows the print; `imprime` says what the viewer's print reported.
    QString Imprime(const QString& nome, const report::PrintResult* imprime = nullptr)
    {
        QString pdf;
        // The print is shown in a viewer that holds the call until it is closed. The timer must
        // therefore be running beforehand: its handler does the saving and closing from inside the
        // viewer's own event loop.
        QTimer vigia;
        vigia.setInterval(10);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // Looks through the top-level windows every 10 ms until the viewer is visible; ticks
            // that come earlier find nothing and simply wait for the next one.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(t); v && v->isVisible()) {
                    // Stopped before anything else, so that events processed during the saving
                    // cannot run this handler a second time.
                    vigia.stop();
                    pdf = v->SalvarRelatorio(Pasta() + nome, 7);
                    report::Report& r = v->LerRelatorio();
                    // Calls the report's hook by hand with the result given by the test, which
                    // reproduces the end of a print job without any printer. With no result given,
                    // the viewer is closed as a mere preview.
                    if (imprime && r.AfterPrint) r.AfterPrint(r, *imprime);
                    // Closing the viewer lets AbreFrPedidoVenda return; the PDF has already been
                    // saved by then.
                    v->bbSair->click();
                }
        });
        vigia.start();
        AbreFrPedidoVenda();
        // Reading gives one line of text with single spaces, so expected phrases match however the
        // PDF breaks its lines.
        return apoio::Texto(pdf).simplified();
    }
};

TEST_F(PedidoVenda, VolumesEPeso)
{
    TdmRelUG m;
    m.AbreVenda("0000000401");
    double volumes = 0, peso = 0;
    // P5 supplies the final 1 of the volumes: it has no package and NO_VOLUMES is 0, so its
    // quantity of 3 counts as one volume. It adds nothing to the weight.
    CalculaVolumePeso(m.qitem, volumes, peso);
    EXPECT_DOUBLE_EQ(volumes, 43.5);   // 10 / 4 + 10 × 4 + 1
    EXPECT_DOUBLE_EQ(peso, 12.5);      // 10 × 0.5 + 10 × 0.75
}

TEST_F(PedidoVenda, ImpressaoEMarcaDeImpresso)
{
    const QString t = Imprime("pedido.pdf");
    // Total de itens is the sum of the quantities, 10 + 10 + 3, not the number of lines. City and
    // state are stored apart and print joined by a slash.
    for (const char* s : {"Pedido de Venda", "PENDÊNCIA", "ALFA COMERCIO", "RUA A, 10", "FLORIANOPOLIS/SC", "Total de itens 23,00",
                          "Volume (s) : 43,5", "Peso Bruto : 12,50", "Total R$ 230,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // Date and time depend on the moment of the run, so only their shape is checked.
    EXPECT_TRUE(t.contains(QRegularExpression("Data: \\d\\d/\\d\\d/\\d{4} Hora: \\d\\d:\\d\\d"))) << t.toStdString();
    EXPECT_NE(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");   // a preview only

    const report::PrintResult impressora{report::PrintResult::Kind::Printer, "Balcao", {}, 1};
    // A filled sIdImpPV makes the same printer result count as the second copy:
    // VEPEDIDOIMPRESSO2VIA is marked and VEPEDIDOIMPRESSO is left alone.
    sIdImpPV = "12";
    Imprime("segunda.pdf", &impressora);
    EXPECT_NE(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO2VIA from AVEC8501").toString(), "S");
    sIdImpPV.clear();
    // A job that ended in a PDF file must leave the order unmarked, even with sIdImpPV empty.
    const report::PrintResult pdf{report::PrintResult::Kind::PdfFile, {}, "x.pdf", 1};
    Imprime("pdf.pdf", &pdf);
    EXPECT_NE(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");
    // The case that sets the first mark comes last on purpose of order: nothing in this test
    // resets the column, so the checks for a value other than S must all run before it.
    Imprime("primeira.pdf", &impressora);
    EXPECT_EQ(Valor("select VEPEDIDOIMPRESSO from AVEC8501").toString(), "S");
}

TEST_F(PedidoVenda, SemPedidoCompletoNaoImprimePesoEVolume)
{
    // quEmpresa holds the company row in memory, so the options are changed between Close and
    // Open; otherwise the print would still see PVCOMPLETO as C.
    dm->quEmpresa.Close();
    Executa("update EA set PVCOMPLETO = 'N'");
    dm->quEmpresa.Open();
    const QString t = Imprime("n.pdf");
    // The colon is part of the search: it limits the check to the footer captions that the
    // complete order prints.
    EXPECT_FALSE(t.contains("Peso Bruto :"));
    EXPECT_FALSE(t.contains("Volume (s) :"));
}

} // namespace

namespace {

// The ticket on a narrow custom page, with the sum of the item totals.
TEST_F(PedidoVenda, ComandaEmPapelEstreito)
{
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(t); v && v->isVisible()) {
                vigia.stop();
                pdf = v->SalvarRelatorio(Pasta() + "comanda.pdf", 7);
                v->bbSair->click();
            }
    });
    // Started before the call for the same reason as in Imprime: the handler has to act while the
    // viewer is open.
    vigia.start();
    ImprimeComanda();
    // An empty path means the viewer never appeared, and the last message shown to the user
    // usually tells why. The test stops here because there would be no file to read.
    ASSERT_FALSE(pdf.isEmpty()) << ui.LastMessage().toStdString();
    const QString t = apoio::Texto(pdf).simplified();
    EXPECT_TRUE(t.contains("Pedido de Venda")) << t.toStdString();
    EXPECT_TRUE(t.contains("Total 230,00")) << t.toStdString();
    const apoio::InfoPdf info = apoio::Info(pdf);
    // Sizes are in PDF points, 72 to the inch: 226.8 points are 80 mm and 841.9 points are 297 mm.
    // The tolerance of half a point absorbs rounding.
    EXPECT_NEAR(info.width, 226.8, 0.5);
    EXPECT_NEAR(info.height, 841.9, 0.5);
}

TEST_F(PedidoVenda, EtiquetaDeVolumes)
{
    TdmRelUG m;
    // The label template reads this table of the module itself, so the test fills it in place and
    // binds nothing to the report.
    db::MemTable& e = m.JvMdEtqTransVol;
    // Two labels of a shipment of two volumes; label number and volume count print as VOL: 1/2 and
    // VOL: 2/2.
    for (int i = 1; i <= 2; ++i) {
        e.Append();
        e.FieldByName("iEtq").SetAsInteger(i);
        e.FieldByName("iVolumes").SetAsInteger(2);
        e.FieldByName("NOME_DESTINATARIO").SetAsString("ALFA COMERCIO");
        e.FieldByName("ENDERECO_DESTINATARIO").SetAsString("RUA A, 10");
        e.Post();
    }
    std::unique_ptr<report::Report> r = m.ModeloRelatorio("frEtqTransVol");
    r->Prepare();
    QStringList textos;
    for (const auto& p : r->Prepared().Pages)
        for (const auto& i : p.items) textos << i.text;
    for (const char* s : {"VOL: 1/2", "VOL: 2/2", "NF", "DESTINATÁRIO"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(s))) << s;
    // The cursor is at the end after the first print and the appends, so it is brought back before
    // the rows are edited.
    e.First();
    while (!e.Eof()) {
        e.Edit();
        // With a count of zero the label must leave out the whole VOL: text, instead of printing
        // something like 1/0.
        e.FieldByName("iVolumes").SetAsInteger(0);
        e.Post();
        e.Next();
    }
    // Prepares the same report again over the changed table; the check also requires that no page
    // of the first run remains.
    r->Prepare();
    for (const auto& p : r->Prepared().Pages)
        for (const auto& i : p.items) EXPECT_FALSE(i.text.startsWith("VOL:"));
}

} // namespace

namespace {

// Fixture of the quotation tests. It builds on the sales order's fixture, adds order 0000000402
// and moves quVenda to it. That order has AUX2 = '1', where the sales order has '0'.
class Orcamento : public PedidoVenda {
protected:
    void SetUp() override
    {
        // The base goes first: it opens the session that Executa needs and inserts customer 00001,
        // which the new order refers to.
        PedidoVenda::SetUp();
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'PARAFUSO')");
        // No payment condition is filled in, which the print test relies on. The total of 1500
        // equals the single item below, 15 at 100.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, VELOCAL, AUX2, FRETE, VALOR_TOTAL) "
                "values ('0000000402', '2024-03-04', '00001', '01', '1', '1', 1500)");
        Executa("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT) values "
                "('0000000402', 1, 'P1', 15, 100, 1500)");
        auto* venda = dynamic_cast<db::Query*>(dm->DataSetPorNome("quVenda"));
        // The base left the query open on 0000000401, so it is closed and opened again with the
        // new number.
        venda->Close();
        venda->ParamByName("pcod").SetAsString("0000000402");
        venda->Open();
    }
};

TEST_F(Orcamento, ValoresPorExtensoPelaResposta)
{
    TdmRelUG m;
    m.AbreVenda("0000000402");
    // The answer decides what is written out in words: Rodapé gives the total alone, Sim gives the
    // unit value of 100 and the total of 1500, and Não gives no row at all.
    const struct { const char* resposta; int linhas; const char* valor; const char* total; } casos[] = {
        {"Rodapé", 1, "", "mil e quinhentos reais"}, {"Não", 0, "", ""}, {"Sim", 1, "cem reais", "mil e quinhentos reais"}};
    for (const auto& c : casos) {
        // All answers go through the same module, so the count of 0 after Rodapé also proves that
        // the earlier row is cleared before new ones are written.
        m.PreencheExtenso(QString::fromUtf8(c.resposta));
        ASSERT_EQ(m.jvExtenso.RecordCount(), c.linhas) << c.resposta;
        // Without a row there is no field value to compare.
        if (!c.linhas) continue;
        m.jvExtenso.First();
        EXPECT_EQ(m.jvExtenso.FieldByName("VALOR_EXTENSO").AsString(), QString::fromUtf8(c.valor)) << c.resposta;
        EXPECT_EQ(m.jvExtenso.FieldByName("TOTAL_EXTENSO").AsString(), QString::fromUtf8(c.total)) << c.resposta;
    }
}

TEST_F(Orcamento, ImpressaoSemCondicaoDePagamento)
{
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(t); v && v->isVisible()) {
                vigia.stop();
                pdf = v->SalvarRelatorio(Pasta() + "orc.pdf", 7);
                v->bbSair->click();
            }
    });
    vigia.start();
    // Returns once the handler above has saved the file and closed the viewer, so pdf is set by
    // the next line.
    AbreFrOrcamento("Rodapé");
    const QString t = apoio::Texto(pdf).simplified();
    for (const char* s : {"No.: 0000000402", "Frete Emitente", "TOTAL LÍQUIDO DA PROPOSTA: R$", "mil e quinhentos reais"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // The order has no payment condition, so its caption must disappear too, not print with an
    // empty value.
    EXPECT_FALSE(t.contains("Condição de Pgto:"));
}

} // namespace

namespace {

// The printed description and collection volume of an item, one case a row.
TEST_F(PedidoVenda, DescricaoEVolumeDoItem)
{
    // Product 999 prints the note typed on the item instead of its own description, GENERICO.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('999', 'GENERICO')");
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL015', 'COLECAO')");
    // This code is the collection prefix with nothing after it, so there is no collection to count
    // and the volume text stays empty.
    Executa("insert into ACEC1101 (CODIGO, DESCRICAO) values ('COL', 'SEM COLECAO')");
    // The four pieces carry 015 in COD_EMB_COLECAO, the part of COL015 that follows the prefix.
    // That is where the 4 volumes come from, and the item's 100,00 divided by 4 gives the 25,00.
    for (int i = 1; i <= 4; ++i)
        Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, COD_EMB_COLECAO) values ('C%1', 'PECA', '015')").arg(i));
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, DATA_EMISSAO, CODIGO_CLIENTE, VELOCAL, AUX2, VALOR_TOTAL) "
            "values ('0000000403', '2024-03-04', '00001', '01', '0', 300)");
    const struct { int cod; const char* produto; const char* obs; const char* descricao; const char* volume; } casos[] = {
        {1, "999", "SERVICO ESPECIAL", "SERVICO ESPECIAL", ""},
        {2, "COL015", "", "COLECAO", "4 volumes x 25,00"},
        {3, "COL", "", "SEM COLECAO", ""},
    };
    for (const auto& c : casos)
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, OBS) values "
                        "('0000000403', %1, '%2', 1, 100, 100, '%3')")
                    .arg(c.cod)
                    .arg(c.produto, c.obs));
    TdmRelUG m;
    m.AbreVenda("0000000403");
    for (const auto& c : casos) {
        // The checks read the current row, so each case first moves to its item by COD and stops
        // the test if it is not there.
        ASSERT_TRUE(m.qitem.Locate("COD", c.cod));
        EXPECT_EQ(m.qitem.FieldByName("descricao").AsString(), c.descricao) << c.produto;
        EXPECT_EQ(m.qitem.FieldByName("volume").AsString(), c.volume) << c.produto;
    }
}

} // namespace

namespace {

TEST_F(PedidoVenda, ColecaoFechadaForaQuandoControlada)
{
    // Item 3 becomes a closed collection through its note alone; the product and the quantity stay
    // the same.
    Executa("update AVEC85IT set OBS = 'COLECAO FECHADA' where NUMERO_PEDIDO = '0000000401' and COD = 3");
    TdmRelUG m;
    m.AbreVenda("0000000401");
    EXPECT_EQ(m.qitem.RecordCount(), 3);
    dm->quEmpresa.Close();
    Executa("update EA set PVQTDECONTROLE = 'C'");
    dm->quEmpresa.Open();
    // The order is opened again because the option acts when the items are read: the row drops out
    // of qitem, while the item remains stored.
    m.AbreVenda("0000000401");
    EXPECT_EQ(m.qitem.RecordCount(), 2);
}

} // namespace

namespace {

// The order's other people and texts: delivery customer, note, delivery address, seller, carrier and
// representative, and the city texts of its three addresses.
class PedidoVendaCompleto : public PedidoVenda {
protected:
    void SetUp() override
    {
        PedidoVenda::SetUp();
        // The codes tie the rows together: the order points to 00002 as delivery customer, 901 as
        // delivery address, 00010 as seller, 00020 as carrier and 00030 as representative. The
        // three addresses of customer 00001 differ in street and city, so a test can tell which
        // one was used.
        for (const char* s : {
                 "update AUGC0301 set ENDERECO_ENTREGA = 'RUA ENTREGA, 5', BAIRRO_ENTREGA = 'PORTO', CEP_ENTREGA = "
                 "'88100-000', CIDADE_ENTREGA = 'SAO JOSE', ESTADO_ENTREGA = 'SC', ENDERECO_COBRANCA = 'RUA COBRANCA, 7', "
                 "BAIRRO_COBRANCA = 'CAMPINAS', CEP_COBRANCA = '88200-000', CIDADE_COBRANCA = 'PALHOCA', "
                 "ESTADO_COBRANCA = 'SC' where CODIGO_CLIENTE = '00001'",
                 "insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'BETA DEPOSITO')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00010', 'V', 'CARLOS')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00020', 'T', 'TRANSPORTES GAMA')",
                 "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00030', 'V', 'REPRE SUL')",
                 "insert into AUGC3701 (ANCODIGO, ANNOME, ANENDERECO, ANCIDADE, ANUF) values (901, 'OBRA', "
                 "'AV OBRA, 1', 'BLUMENAU', 'SC')",
                 "insert into AVEC85VO (VECODIGO, VOTEXTO) values ('0000000401', 'ENTREGAR PELA MANHA')",
                 "update AVEC8501 set CODIGO_ENTREGA = '00002', ANCODIGOENTREGA = 901, CODIGO_VENDEDOR = '00010', "
                 "CODIG_TRANSPORTADORA = '00020', COD_REPRES = '00030', OPERADOR = 'JOAO', DATA_ENTREGA = '2024-03-05', "
                 "AUX1 = 15, DESCONTO_GERAL = 5, FRETE = '1' where NUMERO_PEDIDO = '0000000401'",
             })
            Executa(s);
    }
    // Sets company options and reloads the row, since quEmpresa would keep the old values. Options
    // not named keep what an earlier call in the same test gave them.
    void Parametros(const QString& atribuicoes)
    {
        dm->quEmpresa.Close();
        Executa("update EA set " + atribuicoes);
        dm->quEmpresa.Open();
    }
};

TEST_F(PedidoVendaCompleto, CabecalhoTrazEntregaNotaECidades)
{
    TdmRelUG m;
    m.AbreVenda("0000000401");
    // Each city field joins the city and the state of its own address. CIDADE_PEDIDO comes from
    // address 901 of the order, the other three from the customer's record.
    const struct { const char* campo; const char* valor; } casos[] = {
        {"CLIENTE_ENTREGA", "BETA DEPOSITO"}, {"VOTEXTO", "ENTREGAR PELA MANHA"}, {"ANENDERECO", "AV OBRA, 1"},
        {"CIDADE", "FLORIANOPOLIS/SC"},       {"CIDADE_ENTREGA", "SAO JOSE/SC"},  {"CIDADE_COBRANCA", "PALHOCA/SC"},
        {"CIDADE_PEDIDO", "BLUMENAU/SC"},     {"TRANSP", "TRANSPORTES GAMA"},     {"VENDEDOR", "CARLOS"},
        {"REPRESENTANTE", "REPRE SUL"},       {"COD_VEND", "00010"},              {"COD_TRANSP", "00020"},
    };
    for (const auto& c : casos) EXPECT_EQ(m.qvenda.FieldByName(c.campo).AsString().trimmed(), c.valor) << c.campo;
    // The header gathers people and texts from several tables; a link that matched twice would
    // repeat the order and print it more than once.
    EXPECT_EQ(m.qvenda.RecordCount(), 1);
    EXPECT_EQ(m.qitem.FieldByName("NOMEREPRESENTANTE").AsString(), "REPRE SUL");
}

TEST_F(PedidoVendaCompleto, RodapeComPessoasEValores)
{
    const QString t = Imprime("rodape.pdf");
    // Freight comes from AUX1 and the discount from DESCONTO_GERAL. The total is expected as
    // stored in the order, 230,00, with neither the 15,00 nor the 5,00 applied to it.
    for (const char* s : {"Entrega 05/03/2024", "Vendedor 00010 CARLOS", "Operador JOAO", "Transportadora 00020 TRANSPORTES GAMA",
                          "Representante REPRE SUL", "Valor Frete 15,00", "Desconto Geral 5,00", "Frete Emitente",
                          "Tabela Venc.", "Valor Sub-total 230,00", "Total R$ 230,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// Which address prints, by the company's option and the caller's choice.
TEST_F(PedidoVendaCompleto, EnderecoPelaEscolha)
{
    // With VLR_MVTO at E the choice counts: Entrega and Cadastro both give the delivery address,
    // Cobrança the billing one, and an empty choice the main one. With N the choice is ignored and
    // the main address prints.
    const struct { const char* vlrMvto; const char* escolha; const char* endereco; const char* cidade; } casos[] = {
        {"E", "Entrega", "RUA ENTREGA, 5", "SAO JOSE/SC"},  {"E", "Cadastro", "RUA ENTREGA, 5", "SAO JOSE/SC"},
        {"E", "Cobrança", "RUA COBRANCA, 7", "PALHOCA/SC"}, {"E", "", "RUA A, 10", "FLORIANOPOLIS/SC"},
        {"N", "Entrega", "RUA A, 10", "FLORIANOPOLIS/SC"},
    };
    int n = 0;
    for (const auto& c : casos) {
        Parametros(QString("VLR_MVTO = '%1'").arg(c.vlrMvto));
        // The choice is a field of the module, so the module is created before the print and
        // handed over through the global pointer.
        dmRelUG = new TdmRelUG();
        dmRelUG->EnderecoImpressao = QString::fromUtf8(c.escolha);
        const QString t = Imprime(QString("endereco%1.pdf").arg(++n));
        // This print leaves a module it was given alive, so the test deletes it and clears the
        // pointer; the next case and later tests would otherwise find a stale address.
        delete dmRelUG;
        dmRelUG = nullptr;
        EXPECT_TRUE(t.contains(c.endereco)) << c.vlrMvto << " " << c.escolha << "\n" << t.toStdString();
        EXPECT_TRUE(t.contains(c.cidade)) << c.vlrMvto << " " << c.escolha;
        // The two other streets must be absent, so a print that listed all the addresses would
        // fail.
        for (const char* outro : {"RUA ENTREGA, 5", "RUA COBRANCA, 7", "RUA A, 10"})
            if (QString(outro) != c.endereco) {
                EXPECT_FALSE(t.contains(outro)) << c.escolha << " " << outro;
            }
    }
}

// The location, position and stock columns and the hidden services, by the company's options.
TEST_F(PedidoVendaCompleto, ColunasDosItensPelosParametros)
{
    Executa("insert into ACEC1401 (CODIGO, DESCRICAO) values ('01', 'PRATELEIRA 1')");
    Executa("update ACEC1101 set LOCALIZACAO = '01', PRPOSICIONAMENTO = 'A-01-02' where CODIGO = 'P3'");
    // Origin 7 turns P5, ROLO, into an item that PVOCULTARSRV hides in the last case.
    Executa("update ACEC1101 set COM_FAB_S_FS = '7' where CODIGO = 'P5'");
    Executa("update AVEC85IT set OBS = 'URGENTE' where COD = 1");
    // The order of the cases matters because options add up. PVQTDEASSINALA stays at S from the
    // fifth case on and PVQTDECONTROLE from the sixth. That is why PVLOCALIZACAO = 'P' appears
    // twice: the second time it runs with both still on, and the note URGENTE must be gone. The
    // first case sets all four to null as a known start.
    const struct {
        const char* parametros;
        QStringList tem, naoTem;
    } casos[] = {
        {"PVLOCALIZACAO = null, PVQTDEASSINALA = null, PVQTDECONTROLE = null, PVOCULTARSRV = null",
         {"Sq.", "Observação", "URGENTE", "ROLO"}, {"PRATELEIRA 1", "Posicionamento", "Em Estoque"}},
        {"PVLOCALIZACAO = 'S'", {"Sq.", "Local", "PRATELEIRA 1", "URGENTE"}, {"Posicionamento", "A-01-02"}},
        {"PVLOCALIZACAO = 'P'", {"Posicionamento", "A-01-02"}, {"PRATELEIRA 1"}},
        {"PVLOCALIZACAO = 'F'", {"Observação"}, {"Posicionamento", "A-01-02", "PRATELEIRA 1"}},
        {"PVLOCALIZACAO = 'S', PVQTDEASSINALA = 'S'", {"Em Estoque", "PRATELEIRA 1", "URGENTE"}, {"Sq."}},
        {"PVQTDECONTROLE = 'S'", {"Localização", "PRATELEIRA 1"}, {"Em Estoque", "URGENTE", "Sq."}},
        {"PVLOCALIZACAO = 'P'", {"Posicionamento", "A-01-02"}, {"URGENTE", "PRATELEIRA 1"}},
        {"PVOCULTARSRV = 'S'", {"CABO", "FITA"}, {"ROLO"}},
    };
    int n = 0;
    for (const auto& c : casos) {
        Parametros(c.parametros);
        const QString t = Imprime(QString("colunas%1.pdf").arg(++n));
        for (const QString& s : c.tem) EXPECT_TRUE(t.contains(s)) << c.parametros << ": " << s.toStdString() << "\n" << t.toStdString();
        for (const QString& s : c.naoTem) EXPECT_FALSE(t.contains(s)) << c.parametros << ": " << s.toStdString();
    }
}

// The code the print shows: the group's header choice, then the supplier's code where the company integrates by it;
// the item keeps its stored code.
TEST_F(PedidoVendaCompleto, CodigoMostradoPeloGrupo)
{
    // CODCABECALHO of the group chooses the code shown: 2 takes COMPLEMENTO_DESC, so P3 shows
    // CB-10, and 3 takes OUTRO_CODIGO, so P4 shows ALT-6. P5 has no group and shows its own code.
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, CODCABECALHO) values ('002', 'COMPLEMENTO', '2')");
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO, CODCABECALHO) values ('003', 'OUTRO', '3')");
    Executa("update ACEC1101 set GRUPO = '002', COMPLEMENTO_DESC = 'CB-10', PRCODIGOFORNECEDOR = 'F-3' where CODIGO = 'P3'");
    Executa("update ACEC1101 set GRUPO = '003', OUTRO_CODIGO = 'ALT-6', PRCODIGOFORNECEDOR = 'F-4' where CODIGO = 'P4'");
    // With A the supplier's code replaces the group's choice. P5 has none, so its shown code is
    // empty rather than falling back to P5.
    const struct { const char* integra; const char* p3; const char* p4; const char* p5; } casos[] = {
        {"N", "CB-10", "ALT-6", "P5"},
        {"A", "F-3", "F-4", ""},
    };
    for (const auto& c : casos) {
        Parametros(QString("UGUTILIZAINTEGRA = '%1'").arg(c.integra));
        TdmRelUG m;
        m.AbreVenda("0000000401");
        const QString esperado[] = {c.p3, c.p4, c.p5};
        // The stored codes are compared beside the shown ones, because the substitution must touch
        // COD_PROD and leave CODIGO as the key of the item.
        const char* guardado[] = {"P3", "P4", "P5"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(m.qitem.Locate("COD", i + 1));
            EXPECT_EQ(m.qitem.FieldByName("COD_PROD").AsString().trimmed(), esperado[i]) << c.integra << " " << i;
            EXPECT_EQ(m.qitem.FieldByName("CODIGO").AsString(), guardado[i]);
        }
    }
    EXPECT_EQ(Valor("select CODIGO from AVEC85IT where COD = 2").toString(), "P4");
    // The loop ended with A, under which P4 would show F-4, so the option goes back to N before
    // the printed text is checked.
    Parametros("UGUTILIZAINTEGRA = 'N'");
    EXPECT_TRUE(Imprime("codigo.pdf").contains("ALT-6"));
}

// The item's pictures print under it only where the company prints pictures, and follow the item printed.
TEST_F(PedidoVendaCompleto, ImagensDoItemSoQuandoAEmpresaImprime)
{
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(Qt::red);
    const QString caminho = Pasta() + "p3.png";
    // The database holds just the path, so the file has to exist before any print; a failed save
    // would otherwise look like a fault in the print.
    ASSERT_TRUE(foto.save(caminho));
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('P3', 'P', 1, '" + caminho + "')");
    // P4 points to the same file but with another FTID, and no picture is expected for it: the
    // rows are chosen by FTID as well as by product.
    Executa("insert into AUGC70FT (FTCODIGO, FTID, FTSEQUENCIA, FTCAMINHO) values ('P4', 'C', 1, '" + caminho + "')");
    // Counts the pictures inside the PDF with the pdfimages tool, which must be installed. Its
    // list begins with two heading lines, hence the subtraction: three lines mean one picture. If
    // the tool does not run, the result is -2 and the check fails.
    const auto imagens = [](const QString& pdf) {
        QProcess p;
        p.start("pdfimages", {"-list", pdf});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size() - 2;
    };
    const struct { const char* vlrMvto; int fotosP3; int imagensNoPdf; } casos[] = {{"I", 1, 1}, {"S", 0, 0}};
    for (const auto& c : casos) {
        Parametros(QString("VLR_MVTO = '%1'").arg(c.vlrMvto));
        TdmRelUG m;
        m.AbreVenda("0000000401");
        const struct { int cod; int fotos; } itens[] = {{1, c.fotosP3}, {2, 0}, {3, 0}};
        for (const auto& i : itens) {
            ASSERT_TRUE(m.qitem.Locate("COD", i.cod));
            // Locate moves the item and the picture query has to follow it: one for P3, none for
            // the next two. Where pictures are off the query may stay closed, which counts as
            // zero.
            EXPECT_EQ(m.quImagensProd.Active() ? m.quImagensProd.RecordCount() : 0, i.fotos) << c.vlrMvto << " " << i.cod;
        }
        Imprime(QString("fotos%1.pdf").arg(c.vlrMvto));
        EXPECT_EQ(imagens(Pasta() + QString("fotos%1.pdf").arg(c.vlrMvto)), c.imagensNoPdf) << c.vlrMvto;
    }
}

// Under the option that completes the queries' fields the print still reads every column.
TEST_F(PedidoVendaCompleto, CamposCompletosAindaImprimem)
{
    Parametros("VLR_MVTO = 'B'");
    TdmRelUG m;
    m.AbreVenda("0000000401");
    // Both fields come from tables other than the order's own, so they are the ones to go missing
    // if the completed field list covered the order alone.
    EXPECT_TRUE(m.qvenda.FindField("VOTEXTO") && m.qvenda.FindField("CIDADE_PEDIDO"));
    // The wider field list must not drop or repeat items: the order still has its three.
    EXPECT_EQ(m.qitem.RecordCount(), 3);
    const QString t = Imprime("completo.pdf");
    for (const char* s : {"ALFA COMERCIO", "Transportadora 00020 TRANSPORTES GAMA", "CABO", "Total R$ 230,00"})
        EXPECT_TRUE(t.contains(s)) << s << "\n" << t.toStdString();
}

} // namespace
