// The exit search's imports and item commands on a real database: selected items appended to a caller's
// query, documents into the open sales order, items into a service order, the serial-number listing's
// arguments, the returned quantities of an item, the selection conditions with a quote, and the exports.
#include "BancoDocumentos.h"
#include "invoicing/uPesqDocSai.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "sales/dmVendas.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTimer>

namespace {

using documentos::Cabecalho;
using documentos::F;
using documentos::Item;

// Fixture for the picker tests: SetUp stores the rows, NaJanela queues the steps that drive the
// modal window, and ItensDe120001 brings up the ten items most tests work on. Tests that call a
// Seleciona function need NaJanela first; those that build the window themselves call its handlers
// directly and need no modal loop.
class ImportacoesSaida : public BancoDocumentos {
public:
    void SetUp() override
    {
        QStringList l = documentos::Fixture(true);
        // Ten items with sequences 0 to 9, products cycling P1 to P5, quantity and value both
        // sequence + 1. Sequence 8 is therefore product P4 (8 % 5 + 1) with 9 and 9, so a row can
        // be told from its figures. The expected values in the tests below rest on this pattern.
        for (int i = 0; i < 10; ++i)
            l << Item(120001, "00001", 1, i, QString("P%1").arg(i % 5 + 1), i + 1, i + 1,
                      QString("MEITCFOP = '5102'"));
        Prepara(l);
        if (HasFatalFailure())
            return;
    }
    void TearDown() override
    {
        // The picker goes before the base fixture's own teardown, so that no window from this test
        // is left for the next one.
        delete fmPesquisaDocumentosSaida;
        BancoDocumentos::TearDown();
    }
    // Runs passos on the picker's window once it is the active modal one.
    static void NaJanela(std::function<void(TfmPesquisaDocumentosSaida&)> passos)
    {
        // A zero timer fires only when an event loop runs, which here is the one the modal picker
        // starts. NaJanela must therefore be called before the function that opens the window, as
        // that call blocks until the steps close it.
        QTimer::singleShot(0, [passos] {
            auto* w = dynamic_cast<TfmPesquisaDocumentosSaida*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            F(*w, "edDataInicial")->setText("01/01/20");
            F(*w, "edDataFinal")->setText("31/12/40");
            passos(*w);
        });
    }
    // Item mode on document 120001's items.
    static void ItensDe120001(TfmPesquisaDocumentosSaida& w)
    {
        // click() emits clicked as a user's click would, which setChecked() does not. The mode is
        // switched before the search runs, and afterwards quAux holds the items.
        F<QCheckBox>(w, "ckPesquisarPorItem")->click();
        w.findChild<QRadioButton*>("rgOnde4")->setChecked(true);
        F(w, "edDocumento")->setText("120001");
        w.bbOkClick();
    }
};

TEST_F(ImportacoesSaida, ItensSelecionadosNaQueryDoChamador)
{
    // The caller's table uses field names of its own; the call below passes them in the order
    // quantity, code, value.
    db::MemTable destino("mtDestino");
    destino.AddField("CODIGO", db::FieldType::ftString, 11);
    destino.AddField("QUANTIDADE", db::FieldType::ftFloat);
    destino.AddField("VALOR", db::FieldType::ftFloat);
    destino.CreateDataSet();
    NaJanela([](TfmPesquisaDocumentosSaida& w) {
        ItensDe120001(w);
        db::Query& it = w.quAux;
        int linha = 0;
        // Selection acts on the current row, so the query is walked and the row marked as it
        // passes. Counting from zero, rows 4 and 8 are P5 with 5 and 5, and P4 with 9 and 9.
        for (it.First(); !it.Eof(); it.Next(), ++linha)
            if (linha == 4 || linha == 8)
                w.GradeItens().SetCurrentRowSelected(true);
        w.SetModalResult(ui::mrOk);
    });
    ASSERT_TRUE(SelecionaInseriItemDocumentoSaida({}, destino, "QUANTIDADE", "CODIGO", "VALOR"));
    QStringList linhas;
    for (destino.First(); !destino.Eof(); destino.Next())
        linhas << destino.FieldByName("CODIGO").AsString() + ":" + destino.FieldByName("QUANTIDADE").AsString() + ":" +
                      destino.FieldByName("VALOR").AsString();
    EXPECT_EQ(linhas, (QStringList{"P5:5:5", "P4:9:9"}));
}

TEST_F(ImportacoesSaida, ItensParaAOrdemDeServico)
{
    // An item already in order 55 with sequence 4: the imported ones must continue at 5 and 6 and
    // leave this one alone.
    Executa("insert into AATC01AP (APSEQUENCIA, AOCODIGO, PRCODIGO, AOITCODIGO) values (4, 55, 'P9', 1)");
    // Order 0 must be refused with a message; order 55 takes the items. The call returns false
    // both times, since the import command does not count as a selection made.
    for (int os : {0, 55}) {
        // Dropping the first pass's messages keeps each check on the messages of its own pass.
        tela->Clear();
        NaJanela([](TfmPesquisaDocumentosSaida& w) {
            ItensDe120001(w);
            w.quAux.First();
            w.GradeItens().SetCurrentRowSelected(true);
            w.quAux.Next();
            w.GradeItens().SetCurrentRowSelected(true);
            ui::Guard([&w] { w.miImportarSelecionadosOSClick(); });
            // When the command leaves the window open it is cancelled here, otherwise the modal
            // call would never return.
            if (w.isVisible())
                w.SetModalResult(ui::mrCancel);
        });
        QString d, s, o, c, f;
        EXPECT_FALSE(SelecionaDocumentoSaidaMultiplaOS(d, s, o, c, f, os, 3));
        if (os == 0) {
            EXPECT_TRUE(Mostrados().contains("OS não informada"));
        }
    }
    // The filter on APSEQUENCIA leaves out the seeded row. In the second line quantity 2 at unit
    // value 2 gives total 4, and the 3 is the item code passed to the call. The casts to integer
    // keep decimals out of the compared text.
    EXPECT_EQ(Valor("select list(APSEQUENCIA || '|' || AOITCODIGO || '|' || PRCODIGO || '|' || cast(APQUANTIDADE as integer) "
                    "|| '|' || cast(APVALUNITARIO as integer) || '|' || cast(APVALTOTAL as integer) || '|' || "
                    "APITREFERENCIADOCUMENTO || '|' || APITREFERENCIAOFCODIGO || '|' || APITREFERENCIACLCODIGO || '|' || "
                    "OFCODIGO, ' ') from (select * from AATC01AP where AOCODIGO = 55 and APSEQUENCIA > 4 order by APSEQUENCIA)")
                  .toString(),
              "5|3|P1|1|1|1|120001|1|00001|5102 6|3|P2|2|2|4|120001|1|00001|5102");
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nItens importados com sucesso: 2"));
}

TEST_F(ImportacoesSaida, NumeroDeSerieNaOrdemDaEntrada)
{
    siblings::Recorder gravador;
    gravador.AnswerWith("Mor3Out70", "NSDocumentoListagem", true);
    TfmPesquisaDocumentosSaida j;
    j.show();
    F(j, "edDataInicial")->setText("01/01/20");
    F(j, "edDataFinal")->setText("31/12/40");
    ItensDe120001(j);
    j.quAux.First();
    j.miMostrarNumeroSerieClick();
    const auto chamadas = gravador.CallsOf("Mor3Out70", "NSDocumentoListagem");
    // The size is asserted first because the next lines index the only call.
    ASSERT_EQ(chamadas.size(), 1);
    QStringList args;
    for (const QVariant& v : chamadas[0].args)
        args << v.toString();
    EXPECT_EQ(args, (QStringList{"120001", "01", "01", "1", "00001", "P1"}));
}

// One company setting with the return document, returned quantity and balance expected for item 0.
struct CasoDevolucao {
    const char* nome;
    const char* dvveritem;
    bool comDevolucoes;
    const char* documento;
    double quantidade, saldo;
};

class QuantidadesDevolvidas : public ImportacoesSaida, public ::testing::WithParamInterface<CasoDevolucao> {};

TEST_P(QuantidadesDevolvidas, PelaRegraDaEmpresa)
{
    const CasoDevolucao& c = GetParam();
    // Item 0 is raised from 1 to 3 units so that the returns leave a balance.
    Executa("update ACEM14IT set QUNATIDADEPRODUTO = 3 where DOCUMENTO = 120001 and SEQUENCIA = 0");
    if (c.comDevolucoes) {
        // Both returns refer to item 0 by document, place, sequence and series, but only document
        // 50 also carries AUX1. That difference separates the two settings.
        const QString ref = "MEITREFERENCIADOCUMENTO = '120001', MEITREFERENCIALOCAL = '01', MEITREFERENCIASEQUENCIA = 0, "
                            "MEITREFERENCIASERIE = '01'";
        Executa(Cabecalho(50, "00009", 11));
        Executa(Cabecalho(51, "00009", 11));
        Executa(Item(50, "00009", 11, 0, "P1", 1, 1, ref + ", AUX1 = '120001'"));
        Executa(Item(51, "00009", 11, 0, "P1", 0.5, 1, ref));
    }
    Empresa(QString("DVVERITEM = '%1'").arg(c.dvveritem));
    TfmPesquisaDocumentosSaida j;
    j.show();
    F(j, "edDataInicial")->setText("01/01/20");
    F(j, "edDataFinal")->setText("31/12/40");
    // Ticked before the search, which ItensDe120001 runs.
    F<QCheckBox>(j, "ckCalcularDevolucao")->setChecked(true);
    ItensDe120001(j);
    ASSERT_TRUE(j.quAux.Locate("SEQUENCIA", 0));
    EXPECT_EQ(j.quAux.FieldByName("Devolucao").AsString(), c.documento);
    EXPECT_DOUBLE_EQ(j.quAux.FieldByName("DevolucaoQtde").AsFloat(), c.quantidade);
    EXPECT_DOUBLE_EQ(j.quAux.FieldByName("DevolucaoSaldo").AsFloat(), c.saldo);
}

// With "S" both returns count: 1 + 0.5 = 1.5, balance 3 - 1.5 = 1.5, and the document shown is 51.
// With "N" only the one with AUX1 counts: 1, balance 2, document 50. Without returns the document
// is a single blank and the balance the full 3.
INSTANTIATE_TEST_SUITE_P(Casos, QuantidadesDevolvidas,
                         ::testing::Values(CasoDevolucao{"pelo_item", "S", true, "000051", 1.5, 1.5},
                                           CasoDevolucao{"pelo_aux1", "N", true, "000050", 1, 2},
                                           CasoDevolucao{"sem_devolucao", "S", false, " ", 0, 3}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(ImportacoesSaida, CondicaoComAspasContaComoValor)
{
    Executa("update ACEM1401 set SERIE_DOC = 'O''' where DOCUMENTO = 112000");
    Executa("update ACEM1401 set SERIE_DOC = '01' where DOCUMENTO = 112000");
    // The doubled quote is SQL's escape, so the stored series is O followed by one quote.
    Executa(Cabecalho(130000, "00002", 1, "SERIE_DOC = 'O'''"));
    NaJanela([](TfmPesquisaDocumentosSaida& w) {
        w.findChild<QRadioButton*>("rgOnde4")->setChecked(true);
        F(w, "edDocumento")->setText("130000");
        w.bbOkClick();
        w.SetModalResult(ui::mrOk);
    });
    QString cd, ci, doc, ser;
    QDateTime data;
    ASSERT_TRUE(SelecionaDocumentoSaidaMultipla(cd, ci, doc, ser, data, {}));
    EXPECT_EQ(ser, "O'");
    // The returned condition is run as it stands, under the alias Doc it expects. An unescaped
    // quote in the series would end the literal early and break the statement.
    EXPECT_EQ(Valor("select count(*) from ACEM1401 Doc where " + cd).toInt(), 1);
}

TEST_F(ImportacoesSaida, ExportaTextoEPlanilhaDaGradeFocada)
{
    TfmPesquisaDocumentosSaida j;
    j.show();
    // Qt gives a widget keyboard focus only in the active window, so the window is activated
    // before setFocus, and pending events are processed before the export.
    QApplication::setActiveWindow(&j);
    F(j, "edDataInicial")->setText("01/01/20");
    F(j, "edDataFinal")->setText("31/12/40");
    j.bbOkClick();
    j.GradeDocumentos().setFocus();
    QApplication::processEvents();
    const QString base = pasta.filePath("lista");
    // The name has no extension; both exports get the same one and the files end in .txt and
    // .xlsx.
    tela->AnswerSaveFile(base);
    j.miExportarTextoClick();
    tela->AnswerSaveFile(base);
    j.miExportarExcelClick();
    QFile txt(base + ".txt");
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray conteudo = txt.readAll();
    EXPECT_EQ(conteudo.count("\r\n"), 3);
    EXPECT_TRUE(QFile::exists(base + ".xlsx"));
}

} // namespace

namespace {

TEST_F(ImportacoesSaida, DocumentosSelecionadosNoPedidoAberto)
{
    // One item for document 112000, which with the ten of 120001 makes the 11 order lines counted
    // at the end.
    Executa(Item(112000, "00002", 1, 0, "P3", 2, 4));
    Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, CODIGO_CLIENTE, OPERACAO, AUX2, DATA_EMISSAO) values "
            "('00070', '01', '00001', '1', '0', current_date)");
    Empresa("PVIMPORTAENTRADA = 'C'");
    // The import writes into the order open in dmVendas, so it is loaded before the picker opens.
    dmVendas()->CarregaPedidoVenda("00070");
    NaJanela([](TfmPesquisaDocumentosSaida& w) {
        w.bbOkClick();
        for (int numero : {120001, 112000}) {
            ASSERT_TRUE(w.quConsulta.Locate("DOCUMENTO", numero));
            w.GradeDocumentos().SetCurrentRowSelected(true);
        }
        // No modal result is set after this: the command itself has to close the window for the
        // call below to return.
        w.miImportarSelecionadosPVClick();
    });
    // A starting value of "x" shows that the import leaves the caller's output untouched.
    QString d = "x", s, o, c, f;
    EXPECT_FALSE(SelecionaDocumentoSaidaMultiplaPV(d, s, o, c, f));
    EXPECT_EQ(d, "x");
    EXPECT_TRUE(Mostrados().contains("Operação efetuada com sucesso!\nPedidos importados com sucesso: 2"))
        << Mostrados().join(" / ").toStdString();
    EXPECT_EQ(Valor("select count(*) from AVEC85IT where NUMERO_PEDIDO = '00070'").toInt(), 11);
}

} // namespace
