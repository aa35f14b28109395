// The delivery manifests through the menu on a real database: the register numbers a new manifest, the notes
// selection hides cancelled and delivered documents, refuses a document twice, sends the notes in order and
// e-mails their sellers; the search and the report filter bind what is typed.
#include "ApoioMenu.h"
#include "BancoJanelas.h"
#include "auxwindows/uCadRomaneio.h"
#include "auxwindows/uNotasRomaneio.h"
#include "auxwindows/uPesquisaRomaneio.h"
#include "auxwindows/uRelatorioRomaneio.h"
#include "reports/uVisualizadorRelatorioFR.h"
#include "support/CaixaSmtp.h"
#include <QPushButton>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Each fixture test starts from the manifest register opened through the menu, with a local mail
// box standing by for the messages. The usual path is to save a new manifest, list the notes with
// bbOKClick, pick them by double click into jvNotasSelecionadas and send them with bbEnviarClick,
// which stores them as items of the manifest. The windows share the dmOut datasets, so the order
// of these steps matters. Expected numbers rest on the seeded manifest 9, which makes the next one
// 10.
class RomaneioJanelas : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00020', 'TRANSPORTES RAPIDOS', 'T')");
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00021', 'LEVA E TRAZ', 'T')");
        // FOBS2 holds the seller's e-mail address, which the sending test looks for in the
        // messages.
        Executa("insert into AUGC0501 (FCOD, FNOME, FTIPO, FOBS2) values ('00030', 'VENDEDOR UM', 'V', "
                "'vendedor@exemplo.com')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00002', 'CLIENTE DOIS')");
        // The doubled quote stores D'AVILA, the name used to check that an apostrophe can be typed
        // in a filter.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00003', 'D''AVILA')");
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values ('00010', '2', 'VENDA')");
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASTIPO) values (1, 'ENTREGUE', 'I')");
        Executa("insert into AATC01AS (ASCODIGO, ASDESCRICAO, ASTIPO) values (2, 'PENDENTE', 'N')");
        // Each string supplies the first six of the nine inserted columns. 000010 and 000011 have
        // a seller, 000012 is marked CA, and 000014 and 000015 have neither, so visibility and
        // mailing can be told apart by number.
        const char* docs[] = {"'000010', '00001', '2024-03-01', 100, '00030', null",
                              "'000011', '00002', '2024-03-02', 50, '00030', null",
                              "'000012', '00001', '2024-03-03', 0, null, 'CA'",
                              "'000013', '00001', '2024-03-03', 0, null, null",
                              "'000014', '00002', '2024-03-04', 30, null, null",
                              "'000015', '00003', '2024-03-05', 5, null, null"};
        for (const char* d : docs)
            Executa(QString("insert into ACEM1401 (DOCUMENTO, COD_CLI, DATA, TOTAL_DOC, VENDEDOR_DOC, OPERACAOP, "
                            "SERIE_DOC, LOCAL_DOC, OPERACAO_DOC) values (%1, '1', '01', '00010')")
                        .arg(d));
        Executa("insert into ACVC04RO (ROCODIGO, FCOD, RODATA) values (9, '00021', '2024-03-01')");
        // Makes 000013 a delivered note: its item in manifest 9 has situation 1, ENTREGUE.
        Executa("insert into ACVC04ROIT (ROITCODIGO, ROCODIGO, DOCUMENTO, COD_CLI, SERIE_DOC, OPERACAO_DOC, LOCAL_DOC, "
                "DATA, ASCODIGO) values (1, 9, '000013', '00001', '1', '00010', '01', '2024-03-03', 1)");
    }
    void SetUp() override
    {
        // The base set-up comes first because the steps below need its folder and database. The
        // mail account and the company setting are in place before the menu click, so the register
        // opens with both present.
        BancoJanelas::SetUp();
        caixa = std::make_unique<test::CaixaSmtp>();
        ASSERT_GT(caixa->Porta(), 0);
        ASSERT_TRUE(caixa->GravaConta(pasta.filePath("CfgEmail.ini"), "romaneio@empresa.com", "Romaneio"));
        Empresa("UGROMANEIO = 1");
        CliqueMenu("miCadastrodeRomaneio");
        ASSERT_NE(fmCadRomaneio, nullptr);
    }
    void TearDown() override
    {
        // Windows are closed before the base fixture goes, and the mail box is released last so
        // that it outlives anything that might still use it.
        FechaJanelasEPrincipal();
        BancoJanelas::TearDown();
        caixa.reset();
    }
    std::unique_ptr<test::CaixaSmtp> caixa;
    // Saves a manifest for carrier 00020, TRANSPORTES RAPIDOS. It works through the open register
    // and leaves the new manifest as the one that notes are sent to.
    void NovoRomaneio()
    {
        fmCadRomaneio->bbNovoClick();
        dmOut->quRomaneio.FieldByName("FCOD").SetAsString("00020");
        fmCadRomaneio->bbSalvarClick();
    }
    TfmNotasRomaneio& Selecao()
    {
        if (!fmNotasRomaneio) {
            fmNotasRomaneio = new TfmNotasRomaneio();
            fmNotasRomaneio->BindGlobal(&fmNotasRomaneio);
        }
        fmNotasRomaneio->Show();
        return *fmNotasRomaneio;
    }
    // Walks the dataset itself, not a copy, so its cursor ends past the last row. Code that needs
    // a current row afterwards must locate it again.
    static QStringList Documentos(db::DataSet& ds)
    {
        QStringList r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName("DOCUMENTO").AsString();
        return r;
    }
    // Needs the selection window open and quNotas already filled by bbOKClick, because the double
    // click acts on the current row. A failed ASSERT leaves this helper but not the calling test.
    void Escolhe(const QString& documento)
    {
        ASSERT_TRUE(dmOut->quNotas.Locate("DOCUMENTO", documento));
        fmNotasRomaneio->dbgdNotasDblClick();
    }
};

TEST_F(RomaneioJanelas, NovoRomaneioENotasVisiveis)
{
    EXPECT_EQ(fmCadRomaneio->windowTitle(), "Cadastro do Romaneio");
    // Manifest 9 exists in the table, yet the register opens with nothing loaded.
    EXPECT_TRUE(dmOut->quRomaneio.IsEmpty());
    NovoRomaneio();
    EXPECT_EQ(Valor("select max(ROCODIGO) from ACVC04RO").toInt(), 10);
    TfmNotasRomaneio& s = Selecao();
    s.bbOKClick();
    EXPECT_EQ(Documentos(dmOut->quNotas), QStringList({"000010", "000011", "000014", "000015"}));
    s.OcultarEntregues().setChecked(false);
    s.bbOKClick();
    // Unticking the box brings back the delivered 000013, while the cancelled 000012 stays hidden.
    // Both have a zero total, so the total is not what hides a note.
    EXPECT_EQ(Documentos(dmOut->quNotas), QStringList({"000010", "000011", "000013", "000014", "000015"}));
    Retrato(s, "notas_do_romaneio");
}

TEST_F(RomaneioJanelas, MesmaNotaDuasVezesEOrdemContinuaAposLimpar)
{
    NovoRomaneio();
    TfmNotasRomaneio& s = Selecao();
    s.bbOKClick();
    Escolhe("000010");
    Escolhe("000011");
    EXPECT_ANY_THROW(Escolhe("000010"));
    EXPECT_EQ(tela->LastMessage(), "Essa nota já foi selecionada neste romaneio. ");
    // The refused note must not leave a third row behind.
    EXPECT_EQ(dmOut->jvNotasSelecionadas.RecordCount(), 2);
    s.bbLimparClick();
    for (const char* d : {"000010", "000011", "000014"})
        Escolhe(d);
    QStringList ordem;
    db::MemTable& j = dmOut->jvNotasSelecionadas;
    for (j.First(); !j.Eof(); j.Next())
        ordem << j.FieldByName("ORDENACAO").AsString();
    // The first two picks used 1 and 2, the refused one used no number, and clearing does not
    // restart the count, so the next three get 3, 4 and 5. Clearing does allow 000010 to be picked
    // again.
    EXPECT_EQ(ordem, QStringList({"3", "4", "5"}));
}

TEST_F(RomaneioJanelas, EnviarNotasGravaEmOrdemEAvisaOsVendedores)
{
    NovoRomaneio();
    TfmNotasRomaneio& s = Selecao();
    // Sending an empty selection is refused before any note is picked.
    EXPECT_ANY_THROW(s.bbEnviarClick());
    EXPECT_EQ(tela->LastMessage(), "Selecione as Notas para gerar o Romaneio. ");
    s.bbOKClick();
    for (const char* d : {"000010", "000011", "000014"})
        Escolhe(d);
    s.bbEnviarClick();
    EXPECT_EQ(tela->LastMessage(), "As notas foram enviadas com sucesso.");
    EXPECT_EQ(Coluna("select DOCUMENTO || ':' || ROITORDENACAO from ACVC04ROIT where ROCODIGO = 10 order by ROITORDENACAO"),
              QStringList({"000010:1", "000011:2", "000014:3"}));
    const QStringList recebidas = caixa->Recebidas();
    // There is one message per note with a seller, not one per seller: 000010 and 000011 both
    // belong to 00030, and 000014 has none. The ASSERT keeps the loop from passing on an empty
    // list.
    ASSERT_EQ(recebidas.size(), 2);
    for (QString m : recebidas) {
        // Joins lines split by quoted-printable soft breaks, which could otherwise cut the
        // searched text in two. The loop takes a copy because remove changes the string.
        m.remove("=\r\n").remove("=\n");
        EXPECT_TRUE(m.contains("vendedor@exemplo.com"));
        EXPECT_TRUE(m.contains("Foi adicionado ao Romaneio 10"));
    }
    EXPECT_EQ(Documentos(dmOut->quNotas_Romaneio), QStringList({"000010", "000011", "000014"}));
    // the note's look-up by number is back
    db::Query& n = dmOut->quNotas_Romaneio;
    n.Append();
    n.FieldByName("DOCUMENTO").SetAsString("000011");
    // Typing 000011 must bring the name of its customer, 00002.
    EXPECT_EQ(n.FieldByName("NOME").AsString(), "CLIENTE DOIS");
    n.Cancel();
    Retrato(*fmCadRomaneio, "cadastro_do_romaneio");
}

TEST_F(RomaneioJanelas, ValoresDigitadosSaoLigados)
{
    TfmNotasRomaneio& s = Selecao();
    // Pasted into the SQL text, this value would make the condition true for other notes. Bound as
    // a parameter it is just a document number that matches none.
    s.Documento().setText("0' or '1'='1");
    s.bbOKClick();
    EXPECT_TRUE(dmOut->quNotas.IsEmpty());
    // The document filter is emptied so that the next search depends on the customer alone.
    s.Documento().clear();
    s.Cliente().setText("D'AVILA");
    s.bbOKClick();
    EXPECT_EQ(Documentos(dmOut->quNotas), QStringList({"000015"}));
}

TEST_F(RomaneioJanelas, PesquisaDeRomaneio)
{
    NovoRomaneio();
    TfmNotasRomaneio& s = Selecao();
    s.bbOKClick();
    for (const char* d : {"000010", "000011", "000014"})
        Escolhe(d);
    s.bbEnviarClick();
    fmPesquisaRomaneio = new TfmPesquisaRomaneio();
    fmPesquisaRomaneio->BindGlobal(&fmPesquisaRomaneio);
    TfmPesquisaRomaneio& p = *fmPesquisaRomaneio;
    p.Show();
    p.Campo().setCurrentText("Documento");
    p.Onde().setCurrentText("Contendo");
    p.Texto().setText("00001");
    p.bbOKClick();
    QStringList codigos;
    for (p.quConsulta.First(); !p.quConsulta.Eof(); p.quConsulta.Next())
        codigos << p.quConsulta.FieldByName("ROCODIGO").AsString();
    // The search gives one row per matching note: 000013 in manifest 9, then the three notes of
    // manifest 10. The seeded numbers all contain 00001.
    EXPECT_EQ(codigos, QStringList({"9", "10", "10", "10"}));
    p.Campo().setCurrentText("Transportador");
    p.Onde().setCurrentText("Igual");
    p.Texto().setText("RAPIDOS TRANSPORTES");
    p.bbOKClick();
    // The carrier is stored as TRANSPORTES RAPIDOS, so the words match in another order even with
    // Igual. Manifest 10 comes back as one row here, not once per note.
    EXPECT_EQ(p.quConsulta.RecordCount(), 1);
    EXPECT_EQ(p.quConsulta.FieldByName("ROCODIGO").AsInteger(), 10);
    p.Campo().setCurrentText("Código");
    p.Texto().setText("9");
    p.bbOKClick();
    ASSERT_TRUE(p.quConsulta.Locate("ROCODIGO", 9));
    // The double click loads the located manifest into the register's dataset, replacing 10 with
    // 9.
    p.dbgdConsultaDblClick();
    EXPECT_EQ(dmOut->quRomaneio.FieldByName("ROCODIGO").AsInteger(), 9);
    delete fmPesquisaRomaneio;
}

// Needs no fixture, as it checks just the description text, with a null second argument. The
// values go by position: third and fourth are the note range, seventh the carrier. A start date
// without an end date is not described, which gives Sem Filtro.
TEST(RelatorioRomaneioFiltro, TextoDosFiltros)
{
    QString filtros;
    SQLRelatorioRomaneio({"", "", "000010", "000011", "", "", "TRANSPORTES RAPIDOS"}, nullptr, &filtros);
    EXPECT_EQ(filtros, "Nota de: 000010 até: 000011; Transportador: TRANSPORTES RAPIDOS;");
    SQLRelatorioRomaneio({"01/03/2024", "", "", "", "", "", ""}, nullptr, &filtros);
    EXPECT_EQ(filtros, "Sem Filtro;");
}

TEST_F(RomaneioJanelas, RelatorioComFiltros)
{
    NovoRomaneio();
    TfmNotasRomaneio& s = Selecao();
    s.bbOKClick();
    for (const char* d : {"000010", "000011", "000014"})
        Escolhe(d);
    s.bbEnviarClick();
    fmRelatorioRomaneio = new TfmRelatorioRomaneio();
    fmRelatorioRomaneio->BindGlobal(&fmRelatorioRomaneio);
    TfmRelatorioRomaneio& r = *fmRelatorioRomaneio;
    r.Edit("DocumentoInicial").setText("000010");
    r.Edit("DocumentoFinal").setText("000011");
    r.Edit("Transportador").setText("TRANSPORTES RAPIDOS");
    QStringList paginas;
    QTimer vigia;
    vigia.setInterval(20);
    // The viewer is handled from a timer because it has to be read and closed while
    // bbVisualizarClick is still running. The timer must therefore start before that click.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorioFR*>(t); v && v->isVisible()) {
                // Stopped first, so that another tick cannot read the pages twice.
                vigia.stop();
                report::PreparedReport& p = v->LerRelatorio().Prepared();
                for (int i = 0; i < p.PageCount(); ++i)
                    paginas << p.PageTexts(i);
                v->bbSair->click();
            }
    });
    vigia.start();
    r.bbVisualizarClick();
    // Covers the case where no viewer appeared and the timer is still running.
    vigia.stop();
    const QString textos = paginas.join("|");
    EXPECT_EQ(r.UltimoFiltro(), "Nota de: 000010 até: 000011; Transportador: TRANSPORTES RAPIDOS;");
    EXPECT_TRUE(textos.contains("Romaneio: 10")) << textos.toStdString();
    EXPECT_TRUE(textos.contains("000010"));
    EXPECT_TRUE(textos.contains("000011"));
    // 000014 is in the same manifest but outside the range, so the filter works on notes and not
    // on whole manifests.
    EXPECT_FALSE(textos.contains("000014"));
    // The fields are emptied after the report, while UltimoFiltro still keeps the text that was
    // used.
    EXPECT_TRUE(r.Edit("DocumentoInicial").text().isEmpty());
    delete fmRelatorioRomaneio;
}

} // namespace
