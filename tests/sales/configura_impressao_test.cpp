// The layout editor, its dataset rules and the layout script, on a real database.
#include "BancoVendas.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/MessageHook.h"
#include "sales/uConfiguraImpressao.h"
#include "shared/uGlobal.h"
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QTimer>
#include <memory>

namespace {

// Each test seeds AUGC11IP with Linha, loads one layout into the query that window and script
// share, acts, then checks either that query or, through Valor, the table itself.
class ConfiguraImpressao : public BancoVendas {
protected:
    void SetUp() override
    {
        BancoVendas::SetUp();
        // DialogoFonte is a static member, so a replacement would outlast the test that makes it.
        // The original is kept here and put back in TearDown.
        dialogoPadrao = TfmConfiguraImpressao::DialogoFonte;
    }
    // Some tests count the rows of the whole table or expect the next free IPCODIGO to be an exact
    // number, so no row from elsewhere may remain in AUGC11IP.
    QStringList LinhasFixas() const override { return BancoVendas::LinhasFixas() + QStringList{"delete from AUGC11IP"}; }
    void TearDown() override
    {
        // Janela leaves its window in this global and no test deletes it. For a test without a
        // window the pointer is null, and deleting null does nothing.
        delete fmConfiguraImpressao;
        // The lambda that the font test installs holds a reference to a local of that test, so it
        // must not stay callable after the test ends.
        TfmConfiguraImpressao::DialogoFonte = dialogoPadrao;
        BancoVendas::TearDown();
    }
    // One row of a layout, committed.
    void Linha(int codigo, int layout, const QString& componente, const QString& nome, double tamanho = 0,
               double horizontal = 0, double vertical = 0, const QString& assume = "N")
    {
        // Quotes are doubled in nome alone; componente and assume go into the SQL as given. The
        // later arg() calls would also fill a marker such as %5 inside componente or nome, so
        // neither may hold a percent sign followed by a digit.
        Executa(QString("insert into AUGC11IP (IPCODIGO, IPIDENTIFICADOR, IPNOMECOMPONENTE, IPCAMPONOME, "
                        "IPCAMPOTAMANHO, IPFONTE, IPFONTETAMANHO, IPFONTECOR, IPFONTENEGRITO, IPFONTEITALICO, "
                        "IPFONTESUBLINHADO, IPHORIZONTAL, IPVERTICAL, IPASSUMETEXTO, IPCAMPOFISICO, IPTABELA) "
                        "values (%1, %2, '%3', '%4', %5, 'Arial', 8, 'clBlack', 'N', 'N', 'N', %6, %7, '%8', '', '')")
                    .arg(codigo).arg(layout).arg(componente, QString(nome).replace("'", "''")).arg(tamanho).arg(horizontal).arg(vertical)
                    .arg(assume));
    }
    // This is the data module's own query, not a copy: when the window moves the cursor or reloads
    // a layout, the tests see it here.
    db::Query& Q() { return dmConfImp()->quConfImp; }
    // The layout is loaded before the window is built, so the window finds the query already
    // filled. The window belongs to the global pointer; callers get just a reference, valid until
    // TearDown.
    TfmConfiguraImpressao& Janela(int layout)
    {
        CarregaConfiguracao(layout);
        fmConfiguraImpressao = new TfmConfiguraImpressao();
        fmConfiguraImpressao->BindGlobal(&fmConfiguraImpressao);
        return *fmConfiguraImpressao;
    }
    // The grid is looked up by its object name. If the window renames it, findChild returns null
    // and the tests that use the grid break here.
    static ui::DBGrid* Grade(TfmConfiguraImpressao& j) { return j.findChild<ui::DBGrid*>("dbgdConfiguraImpressao"); }
    decltype(TfmConfiguraImpressao::DialogoFonte) dialogoPadrao;
    QString Script() { return pasta.filePath("layout.txt"); }
};

// Measures are written as whole hundredths, padded to eleven digits and divided by 100.00, which
// keeps a decimal comma out of the SQL: 12.345 rounds to 1235 and 5.5 becomes 550. The where
// clause names the upper-cased component and the layout number, not IPCODIGO, so a script fits a
// database whose codes differ.
TEST_F(ConfiguraImpressao, ExportaALinhaComAsMedidasVezesCem)
{
    Linha(1, 5, "qrtePedCidade", "Texto Cidade", 12.345, 10, 5.5);
    Linha(2, 5, "qrlaSeparador", "Linha d'água", -1, 0, 0);
    CarregaConfiguracao(5);
    const QString linha = LinhaScriptConfiguracao(Q());
    EXPECT_EQ(linha,
              "update Augc11ip         set ipCampoNome    =    'Texto Cidade'"
              " ,     ipCampoTamanho =    00000001235/100.00"
              " ,     ipFonte        =    'Arial'"
              " ,     ipFonteTamanho =    00000000800/100.00"
              " ,     ipFonteCor     =    'clBlack'"
              " ,     IPASSUMETEXTO  =    'N'"
              " ,     ipFonteNegrito =    'N'"
              " ,     ipFonteItalico =    'N'"
              " ,     ipFonteSublinhado = 'N'"
              " ,     IPCAMPOFISICO  =    ''"
              " ,     IPTABELA       =    ''"
              " ,     ipHorizontal   =    00000001000/100.00"
              " ,     ipVertical     =    00000000550/100.00"
              " where Upper(ipNomeComponente) = 'QRTEPEDCIDADE'"
              "   and ipIdentificador  = 5 ; ");
    // LinhaScriptConfiguracao writes the row under the cursor, so moving on gives the line of the
    // second row.
    Q().Next();
    const QString negativa = LinhaScriptConfiguracao(Q());
    // The minus sign stands in front of the eleven digits and does not use up one of them: -1
    // becomes -100 hundredths.
    EXPECT_TRUE(negativa.contains("ipCampoTamanho =    -00000000100/100.00")) << negativa.toStdString();
    EXPECT_TRUE(negativa.contains("'Linha d''água'")) << "inner quotes doubled";
}

TEST_F(ConfiguraImpressao, ImportaSoAsLinhasExportadasComValoresLigados)
{
    Linha(1, 5, "qrtePedCidade", "Texto Cidade", 12.345, 10, 5.5);
    Linha(2, 5, "qrlaSeparador", "Linha d'água", -1, 0, 0);
    CarregaConfiguracao(5);
    QStringList linhas = ScriptConfiguracao(Q());
    ASSERT_EQ(linhas.size(), 2);
    // Both rows are changed after the export, so the old values found further down can come from
    // nothing but the applied script.
    Executa("update AUGC11IP set IPCAMPOTAMANHO = 99, IPCAMPONOME = 'mudou'");
    // The second line gets a lower-case component and a tab among its blanks. It must still be
    // recognised, which shows that matching ignores case and the kind of blank.
    linhas[1] = linhas[1].replace("'QRLASEPARADOR'", "'qrlaseparador'").replace("    ", "  \t ");
    linhas << "delete from AVEC8501;"
           << "update EA set SENHAMORREL = 'x' where 1=1;"
           << linhas[0] + " delete from AVEC8501;"
           << QString(linhas[0]).replace("'QRTEPEDCIDADE'", "'QRTENAOEXISTE'")
           << QString(linhas[0]).replace("update Augc11ip", "update AVEC8501")
           << QString(linhas[0]).replace("00000000800/100.00", "8 or 1=1")
           << ""
           << QString(linhas[0]).replace("UPDATE", "update").toUpper();
    // Both values are read before the script runs. Finding them unchanged afterwards proves that
    // the refused statements did not reach the database.
    const int pedidos = Valor("select count(*) from AVEC8501").toInt();
    const QString senha = Valor("select coalesce(SENHAMORREL, '') from EA").toString();
    const ResultadoScript r = AplicaScriptConfiguracao(linhas);
    EXPECT_EQ(r.aplicadas, 3) << "the two rows, the second in lower case with other blanks, and the upper-cased copy";
    EXPECT_EQ(r.recusadas, (QList<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Valor("select count(*) from AVEC8501").toInt(), pedidos);
    EXPECT_EQ(Valor("select coalesce(SENHAMORREL, '') from EA").toString(), senha);
    // The row began with 12.345, but the script carries hundredths, so an export followed by an
    // import leaves 12.35.
    EXPECT_DOUBLE_EQ(Valor("select IPCAMPOTAMANHO from AUGC11IP where IPCODIGO = 1").toDouble(), 12.35);
    EXPECT_DOUBLE_EQ(Valor("select IPVERTICAL from AUGC11IP where IPCODIGO = 1").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(Valor("select IPCAMPOTAMANHO from AUGC11IP where IPCODIGO = 2").toDouble(), -1);
    EXPECT_EQ(Valor("select IPCAMPONOME from AUGC11IP where IPCODIGO = 2").toString(), "Linha d'água");
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5").toInt(), 2) << "no row added";
    EXPECT_EQ(TextoResultadoScript(r), "Operação efetuada com sucesso!\nLinhas aplicadas: 3\n"
                                       "Linhas recusadas: 6 (3, 4, 5, 6, 7, 8)");
}

TEST_F(ConfiguraImpressao, ScriptPelaJanelaExportaEImporta)
{
    Linha(1, 5, "qrtePedCidade", "Texto Cidade", 12.345, 10, 5.5);
    // Answers are queued before the click, in the order the window will ask: first the choice
    // between export and import, then the file name.
    TfmConfiguraImpressao& j = Janela(5);
    // export, cancelled: nothing saved and no success to report
    tela->AnswerQuestion("Exportar").Cancel(ui::PromptKind::SaveFile);
    j.gbConfiguracoesClick();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    tela->AnswerQuestion("Exportar").AnswerSaveFile(Script());
    j.gbConfiguracoesClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!");
    QStringList linhas = LerLinhasArquivo(Script());
    while (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    ASSERT_EQ(linhas.size(), 1);
    linhas << "delete from AVEC8501;" << "update EA set SENHAMORREL = 'x' where 1=1;";
    ASSERT_TRUE(GravarLinhasArquivo(Script(), linhas));
    // With 3 in the table, the 12.35 read after the import shows both that the script ran and that
    // the open query was loaded afresh.
    Executa("update AUGC11IP set IPCAMPOTAMANHO = 3");
    tela->AnswerQuestion("Importar").AnswerOpenFile(Script());
    j.gbConfiguracoesClick();
    EXPECT_EQ(tela->LastMessage(), "Operação efetuada com sucesso!\nLinhas aplicadas: 1\nLinhas recusadas: 2 (2, 3)");
    EXPECT_TRUE(Q().Active()) << "the layout is open again";
    EXPECT_DOUBLE_EQ(Q().FieldByName("IPCAMPOTAMANHO").AsFloat(), 12.35);
    // a cancelled open dialog shows nothing
    tela->Clear();
    // The list of messages was emptied just before; otherwise the result of the import above would
    // still be in it and the check below would fail.
    tela->AnswerQuestion("Importar").Cancel(ui::PromptKind::OpenFile);
    j.gbConfiguracoesClick();
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

// A plain Append on the query is turned down and leaves it browsing with the same row count.
// AdicionaLinha lifts that rule for one row, and the last two lines check that it holds again
// afterwards.
TEST_F(ConfiguraImpressao, NovaLinhaPadroesInsercaoCanceladaEAuditoria)
{
    Linha(7, 5, "qrlaA", "A");
    CarregaConfiguracao(5);
    Q().Append();
    EXPECT_EQ(Q().State(), db::DataSetState::dsBrowse) << "rows are not added by hand";
    EXPECT_EQ(Q().RecordCount(), 1);
    // The callback sets two fields; code, font, size and the other values checked below are filled
    // in by the data module.
    dmConfImp()->AdicionaLinha([](db::DataSet& ds) {
        ds.FieldByName("IPIDENTIFICADOR").SetAsInteger(5);
        ds.FieldByName("IPNOMECOMPONENTE").SetAsString("qrlaB");
    });
    // CommitRetaining makes the new row permanent but keeps the transaction context, so the open
    // query can still be used below.
    dm->IBTransaction1.CommitRetaining();
    // The text joins five columns: code 8, one above the existing 7, then Arial, size 8, N and a
    // horizontal position of 0.
    EXPECT_EQ(Valor("select IPCODIGO || IPFONTE || cast(IPFONTETAMANHO as integer) || IPASSUMETEXTO || "
                    "cast(IPHORIZONTAL as integer) from AUGC11IP where IPNOMECOMPONENTE = 'qrlaB'").toString(),
              "8Arial8N0");
    EXPECT_GE(Valor("select count(*) from ARQLOG where ACAO = 'Alterou configurações de impressão da duplicata'")
                  .toInt(), 1);
    Q().First();
    EXPECT_EQ(Q().FieldByName("IPASSUMETEXTO").DisplayText(), "Não");
    Q().Append();
    EXPECT_EQ(Q().RecordCount(), 2) << "the rule is back after the append";
}

// With an empty table there is no highest code to add one to, and numbering has to start at 1
// instead of giving null.
TEST_F(ConfiguraImpressao, PrimeiraLinhaPadroesEAssumeTextoSimNao)
{
    CarregaConfiguracao(5);
    dmConfImp()->AdicionaLinha([](db::DataSet& ds) { ds.FieldByName("IPIDENTIFICADOR").SetAsInteger(5); });
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select IPCODIGO || '|' || IPFONTE || '|' || cast(IPFONTETAMANHO as integer) || '|' || IPASSUMETEXTO"
                    " from AUGC11IP").toString(),
              "1|Arial|8|N");
    // The first entry spells out std::pair so that the compiler can deduce the element type of the
    // list. X stands for a code that is neither S nor N and is shown as an empty text.
    for (const auto& [codigo, texto] : {std::pair{"S", "Sim"}, {"N", "Não"}, {"X", ""}}) {
        Q().Edit();
        Q().FieldByName("IPASSUMETEXTO").SetAsString(codigo);
        EXPECT_EQ(Q().FieldByName("IPASSUMETEXTO").DisplayText(), QString(texto)) << codigo;
        // Cancel drops the edit, so the next code starts from the stored row and nothing is
        // posted.
        Q().Cancel();
    }
}

// The typed group is cut to three characters, 12345 to 123, and the measure is padded to three
// digits, 7 to 007. The new code is 4 because numbering runs across the layouts, whose highest
// code here is 3.
TEST_F(ConfiguraImpressao, CtrlGAcrescentaAMedidaDoGrupoSoNosLayoutsDoPedido)
{
    Linha(1, 5, "qrlaA", "A");
    Linha(2, 7, "qrlaA", "A");
    Linha(3, 11, "CodigoItem", "Código");
    TfmConfiguraImpressao& j = Janela(5);
    tela->AnswerText("12345").AnswerNumber(7);
    ui::SendKey(Grade(j), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Valor("select IPCAMPONOME || '|' || IPNOMECOMPONENTE || '|' || IPIDENTIFICADOR from AUGC11IP "
                    "where IPCODIGO = 4").toString(),
              "Medida 007 do Grupo 123|GRUPO=123 MEDIDA=007|5");
    // The same window stays open while another layout is loaded, so the key has to go by the
    // layout now in the query. One row before and one after means nothing was added.
    for (int layout : {7, 11}) {
        CarregaConfiguracao(layout);
        ui::SendKey(Grade(j), Qt::Key_G, Qt::ControlModifier);   // nothing asked
        EXPECT_EQ(Valor(QString("select count(*) from AUGC11IP where IPIDENTIFICADOR = %1").arg(layout)).toInt(), 1);
    }
    EXPECT_EQ(tela->Pending(), 0);
}

TEST_F(ConfiguraImpressao, F7ProcuraPelaDescricaoEVoltaAoPrimeiro)
{
    Linha(1, 5, "qrlaA", "Texto Cidade");
    Linha(2, 5, "qrlaB", "Texto Bairro");
    Linha(3, 5, "qrlaC", "Banda do Título");
    TfmConfiguraImpressao& j = Janela(5);
    // The search finds the text anywhere in the description and ignores case: bairro finds Texto
    // Bairro. The cursor is on the first row, so no question about the start of the list is
    // queued.
    tela->AnswerText("bairro");
    ui::SendKey(Grade(j), Qt::Key_F7);
    EXPECT_EQ(Q().FieldByName("IPCODIGO").AsInteger(), 2);
    // not on the first row: the question; "Não" goes on from the next row
    tela->AnswerText("texto").AnswerQuestion("Não", "início da lista");
    j.PesquisaRapida();
    EXPECT_EQ(Q().FieldByName("IPCODIGO").AsInteger(), 1) << "nothing after row 2 holds it: back to the first";
    // The cursor is back on row 1, so again no question is expected. A text that no row holds
    // leaves it there.
    tela->AnswerText("nada disso");
    j.PesquisaRapida();
    EXPECT_EQ(Q().RecNo(), 1);
}

TEST_F(ConfiguraImpressao, F10EF11SoParaOUsuarioMestre)
{
    Linha(1, 5, "qrlaA", "A");
    Linha(2, 5, "qrlaB", "B");
    Linha(3, 6, "qrlaA", "A");
    TfmConfiguraImpressao& j = Janela(5);
    // The user name is global and has to be put back, because the second half of the test needs
    // the user who may delete.
    const QString usuario = IbUserName;
    IbUserName = "JOAO";
    ui::SendKey(Grade(j), Qt::Key_F10);
    ui::SendKey(Grade(j), Qt::Key_F11);
    IbUserName = usuario;
    // An empty history shows that the keys are ignored outright for JOAO: he is not even asked to
    // confirm.
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Valor("select count(*) from AUGC11IP").toInt(), 3);
    // F11 asks twice and removes the current row, leaving one of two. F10 asks once and removes
    // what is left of layout 5, while layout 6 keeps its row.
    tela->AnswerQuestion("Sim", "linha de configuração").AnswerQuestion("Sim", "excluir o registro");
    ui::SendKey(Grade(j), Qt::Key_F11);
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5").toInt(), 1);
    tela->AnswerQuestion("Sim", "excluir configuração");
    ui::SendKey(Grade(j), Qt::Key_F10);
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 5").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 6").toInt(), 1);
    EXPECT_TRUE(Q().Active());
}

TEST_F(ConfiguraImpressao, FonteGuardaNomeTamanhoECorMasNaoONegrito)
{
    Linha(1, 5, "qrlaA", "A");
    // The colour is stored as hexadecimal with blue first and red last, so $000000FF is pure red.
    // The other way round, QColor(0, 128, 255) is written as $00FF8000.
    Executa("update AUGC11IP set IPFONTECOR = '$000000FF'");
    TfmConfiguraImpressao& j = Janela(5);
    FonteEscolhida vista;
    TfmConfiguraImpressao::DialogoFonte = [&](const FonteEscolhida& inicial, QWidget*) {
        vista = inicial;
        FonteEscolhida f;
        f.nome = "Courier New";
        f.tamanho = 11;
        f.cor = QColor(0, 128, 255);
        f.negrito = f.italico = f.sublinhado = true;
        return std::optional<FonteEscolhida>(f);
    };
    j.dbgdConfiguraImpressaoEditButtonClick();
    EXPECT_EQ(vista.cor, QColor(255, 0, 0)) << "the dialog starts on the row's colour";
    dm->IBTransaction1.CommitRetaining();
    EXPECT_EQ(Valor("select IPFONTE || '|' || cast(IPFONTETAMANHO as integer) || '|' || IPFONTECOR || '|' || "
                    "IPFONTENEGRITO || IPFONTEITALICO || IPFONTESUBLINHADO from AUGC11IP").toString(),
              "Courier New|11|$00FF8000|NNN");
}

TEST_F(ConfiguraImpressao, CampoSoEditavelQuandoAssumeTexto)
{
    Linha(1, 5, "qrlaA", "A", 0, 0, 0, "N");
    Linha(2, 5, "qrlaTextoLivre1", "Texto livre", 0, 0, 0, "S");
    TfmConfiguraImpressao& j = Janela(5);
    ui::DBGrid& g = *Grade(j);
    // Whether the column can be edited depends on the current row, so the same column is checked
    // before and after the cursor moves from an N row to an S row.
    EXPECT_TRUE(g.FindColumn("IPCAMPONOME")->ReadOnly);
    Q().Next();
    EXPECT_FALSE(g.FindColumn("IPCAMPONOME")->ReadOnly);
    EXPECT_EQ(g.Columns(0).Title, "Campo");
    EXPECT_EQ(g.ColumnCount(), 9);
    // the quick locate starts on the description and finds by the start of the text
    EXPECT_EQ(j.findChild<QComboBox*>("cbCampos")->currentText(), "Nome Campo");
    j.findChild<QLineEdit*>("edLocalizar")->setText("tex");
    EXPECT_EQ(Q().FieldByName("IPCODIGO").AsInteger(), 2);
    EXPECT_EQ(j.Caption(), "Configuração de Impressão");
}

TEST_F(ConfiguraImpressao, SelecionaConfiguracaoDoEstoqueSemeiaEMostraOFormatoInteiro)
{
    Executa("delete from AUGC11IP where IPIDENTIFICADOR = 4");
    QString legenda, formato;
    bool oculta = false;
    int linhas = 0;
    // SelecionaConfiguracao does not return until its window closes. The timer fires inside that
    // wait, copies what the window shows and closes it; without it the test would hang. The locals
    // may be captured by reference because the call returns before they go out of scope.
    QTimer::singleShot(0, [&] {
        if (!fmConfiguraImpressao)
            return;
        legenda = fmConfiguraImpressao->Caption();
        formato = Q().FieldByName("IPHORIZONTAL").DisplayFormat;
        oculta = !Grade(*fmConfiguraImpressao)->FindColumn("IPFONTE")->Visible;
        linhas = Q().RecordCount();
        fmConfiguraImpressao->Close();
    });
    EXPECT_FALSE(SelecionaConfiguracao(4));
    EXPECT_EQ(legenda, "Configuração do Arquivo de Movimentação de Estoque (Entrada/Balanço)");
    // Layout 4 shows whole numbers while its window is open. The field belongs to the shared data
    // module, so the two-decimal format must be back after closing, or the next layout would show
    // its measures without decimals.
    EXPECT_EQ(formato, "0");
    EXPECT_TRUE(oculta);
    EXPECT_GT(linhas, 0) << "the seed step wrote the stock import layout";
    EXPECT_GT(Valor("select count(*) from AUGC11IP where IPIDENTIFICADOR = 4 and upper(IPNOMECOMPONENTE) = 'IPI'")
                  .toInt(), 0);
    EXPECT_FALSE(Q().Active());
    EXPECT_EQ(Q().FieldByName("IPHORIZONTAL").DisplayFormat, "###,###,###,###,##0.00");
    // Closing also clears the global, so the delete in TearDown meets a null pointer and not a
    // window that is already gone.
    EXPECT_EQ(fmConfiguraImpressao, nullptr);
}

} // namespace
