// The layout editor: what it loads and writes, the four document kinds, the printer and the font, and its
// failures.
#include "BancoImpressao.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalParam.h"
#include "core/uSessao.h"
#include "support/EscolhaNaPesquisa.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the real editor form through its widgets, found by object name, and compares the layout
// files it writes with the expected lines. Abre creates and shows the form in the global
// fmNotaFiscalParam, which W, Texto and Clica then read, so they work only while a form is open.
// Answers to questions are queued on tela before the click that raises them. TearDown deletes
// whatever form is left and puts back the font dialog hook, which is static and shared by all
// forms.
class Editor : public BancoImpressao {
protected:
    void TearDown() override
    {
        delete fmNotaFiscalParam;
        TfmNotaFiscalParam::DialogoFonte = dialogo_;
        BancoImpressao::TearDown();
    }
    TfmNotaFiscalParam& Abre()
    {
        TfmNotaFiscalParam& f = ui::CreateForm(fmNotaFiscalParam);
        f.Show();
        return f;
    }
    // findChild gives null for an unknown name or another widget type, and Texto and Clica use the
    // result unchecked.
    template <class T> T* W(const char* nome) { return fmNotaFiscalParam->findChild<T*>(nome); }
    QString Texto(const char* nome) { return W<QLineEdit>(nome)->text(); }
    void Clica(const char* nome) { W<QPushButton>(nome)->click(); }
    // Copied when the fixture is built, before a test body can replace the hook.
    std::function<bool(QString&, int&)> dialogo_ = TfmNotaFiscalParam::DialogoFonte;
};

TEST_F(Editor, AbreDoFaturamentoComOArquivoDaFilial)
{
    bool visto = false;
    // AbrirConfiguracaoNotaFiscal does not return until the editor closes, so the checks are
    // queued first and run inside its event loop. The click on bbOK at the end lets the call
    // return.
    QTimer::singleShot(0, [&] {
        // A failed ASSERT leaves just this lambda. visto then stays false, and the check after the
        // call stops the test.
        ASSERT_TRUE(fmNotaFiscalParam);
        visto = true;
        EXPECT_EQ(fmNotaFiscalParam->Caption(), "Configuração da Nota Fiscal de Saída");
        EXPECT_EQ(W<QPushButton>("btOutraNF")->text(), "NF de Entrada");
        auto* abas = W<QTabWidget>("pcConfiguracao");
        EXPECT_EQ(abas->tabText(abas->currentIndex()), "&Geral");
        EXPECT_EQ(Texto("edLagura"), "210");
        EXPECT_EQ(W<QComboBox>("cbFaturaTipo")->currentText(), "Vencimento no Rodapé (1 Coluna)");
        EXPECT_EQ(W<QComboBox>("cbImpMensagemProduto")->currentText(), "Rodapé");
        EXPECT_EQ(W<QLabel>("laFonteNome")->text(), "Liberation Sans");
        EXPECT_EQ(W<QLabel>("laFonteTamanho")->text(), "9");
        EXPECT_EQ(fmNotaFiscalParam->Impressora(), "HP-Fiscal");
        fmNotaFiscalParam->resize(1280, 800);
        // The picture goes to the build folder when the variable is set, otherwise to the test
        // folder.
        fmNotaFiscalParam->grab().save(qEnvironmentVariable("MOR3_BUILD_DIR", Pasta()) + "/editor-nota-fiscal.png");   // for a person to look at
        W<QLineEdit>("edLagura")->setText("215,9");
        tela->AnswerQuestion("Não", "nota fiscal de entrada");
        Clica("bbOK");
    });
    AbrirConfiguracaoNotaFiscal();
    ASSERT_TRUE(visto);
    EXPECT_EQ(fmNotaFiscalParam, nullptr);
    const QStringList l = Linhas("ACINF.INI");
    EXPECT_EQ(l.size(), 371);
    // The decimal comma is stored as typed, not turned into a point.
    EXPECT_EQ(l.value(0), "215,9");
    EXPECT_FALSE(Existe("ACINFE.INI"));
    // the line table's values come back as they were loaded
    QStringList esperado = LayoutCompleto();
    esperado[0] = "215,9";
    EXPECT_EQ(l, esperado);

    // Nothing is edited this time, so the entry copy must equal what the first OK saved.
    QTimer::singleShot(0, [&] {
        tela->AnswerQuestion("Sim", "nota fiscal de entrada");
        Clica("bbOK");
    });
    AbrirConfiguracaoNotaFiscal();
    EXPECT_EQ(Linhas("ACINFE.INI"), esperado);
}

TEST_F(Editor, QuatroTiposDeDocumento)
{
    // The first line differs in each file, so the width shown after a click tells which file was
    // loaded.
    for (const auto& [nome, linha0] : {std::pair{"ACINFE.INI", "1"}, {"ACINFR.INI", "2"}, {"ACINF3.INI", "3"}}) {
        QStringList l = LayoutCompleto();
        l[0] = linha0;
        GravaLayout(nome, l);
    }
    Abre();
    // This edit is never saved. After the full round the field is back at 297, which shows that
    // changing the document kind drops unsaved values and reads the file again.
    W<QLineEdit>("edComprimento")->setText("100");
    // Each row is the state after one more click: the window title, the button's offer of the next
    // kind, and the width from that kind's file.
    const struct { const char* titulo; const char* botao; const char* largura; } passos[] = {
        {"Configuração da Nota Fiscal de Entrada", "Recibo", "1"},
        {"Configuração de Recibo", "Documento Série 3", "2"},
        {"Configuração de Documento Série 3", "NF de Saída", "3"},
        {"Configuração da Nota Fiscal de Saída", "NF de Entrada", "210"},
    };
    for (const auto& p : passos) {
        // Starting from tab 2 makes the later check for tab 0 depend on the click.
        W<QTabWidget>("pcConfiguracao")->setCurrentIndex(2);
        Clica("btOutraNF");
        EXPECT_EQ(fmNotaFiscalParam->Caption(), p.titulo);
        EXPECT_EQ(W<QPushButton>("btOutraNF")->text(), p.botao);
        EXPECT_EQ(W<QTabWidget>("pcConfiguracao")->currentIndex(), 0);
        EXPECT_EQ(Texto("edLagura"), p.largura);
    }
    EXPECT_EQ(Texto("edComprimento"), "297");
    // the receipt's OK writes the receipt's file
    Clica("btOutraNF");
    // The first click goes from outgoing to incoming, the second to the receipt. No answer is
    // queued for this OK, unlike the outgoing invoice's.
    Clica("btOutraNF");
    W<QLineEdit>("edLagura")->setText("99");
    Clica("bbOK");
    EXPECT_EQ(Linhas("ACINFR.INI").value(0), "99");
    EXPECT_EQ(Linhas("ACINF.INI").value(0), "210");
}

TEST_F(Editor, RegrasDeCarga)
{
    TfmNotaFiscalParam& f = Abre();
    auto* unit = W<QCheckBox>("ckValUnit");
    unit->setChecked(true);
    QStringList l = LayoutCompleto();
    l[114] = "0";
    l[205] = "-1";
    l[220] = "1";
    GravaLayout("caso.ini", l);
    f.CarregaArquivo(Pasta() + "caso.ini");
    EXPECT_TRUE(unit->isChecked()) << "a \"0\" never unticks";
    // Index -1 means no choice in the combo, and it is written back as -1.
    EXPECT_EQ(W<QComboBox>("cbFaturaTipo")->currentIndex(), -1);
    EXPECT_TRUE(W<QCheckBox>("ckNumNF")->isChecked());
    f.GravaConfiguracao(Pasta() + "saida.ini");
    const QStringList s = Linhas("saida.ini");
    EXPECT_EQ(s.value(205), "-1");
    EXPECT_EQ(s.value(220), "True");
    EXPECT_EQ(s.value(114), "1");
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalParam.CarregaArquivo"), 0);

    // a truth line that is not one: the lines before it loaded, the rest as they were, no message
    GravaLayout("ACINF.INI", LayoutCompleto());
    // A complete load first gives every field a known value, so the fields the failing load did
    // not reach can be recognised.
    f.CarregaArquivo(Pasta() + "ACINF.INI");
    l = LayoutCompleto();
    l[0] = "111";
    l[219] = "5";
    l[220] = "x";
    l[221] = "77";
    GravaLayout("caso.ini", l);
    f.CarregaArquivo(Pasta() + "caso.ini");
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalParam.CarregaArquivo"), 1);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
    EXPECT_EQ(Texto("edLagura"), "111");
    EXPECT_EQ(Texto("edImpCodCliLeft"), "5");
    EXPECT_EQ(Texto("edSrvISSPrincTop"), "0");

    // a short file: lines 0-299 loaded, 300-370 as they were; OK still writes 371 lines
    l = LayoutCompleto();
    l[299] = "12";
    l[300] = "13";
    GravaLayout("ACINF.INI", LayoutCompleto());
    f.CarregaArquivo(Pasta() + "ACINF.INI");
    l = l.mid(0, 300);
    GravaLayout("curto.ini", l);
    f.CarregaArquivo(Pasta() + "curto.ini");
    // The count runs through the whole test: one entry for the bad truth line and one for the
    // short file.
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalParam.CarregaArquivo"), 2);
    EXPECT_EQ(Texto("edMsgTabVctoEsq"), "12");
    EXPECT_EQ(Texto("edMsgTabVctoAlt"), "0");
    f.GravaConfiguracao(Pasta() + "curto.ini");
    EXPECT_EQ(Linhas("curto.ini").size(), 371);
}

TEST_F(Editor, ImpressoraEFonte)
{
    Abre();
    // Limpar empties the printer name and then opens the printer choice; cancelling that choice
    // does not bring the old name back.
    tela->AnswerQuestion("Limpar", "Impressora padrão para notas fiscais é HP-Fiscal\rDeseja selecionar outra impressora padrão?");
    tela->Cancel(ui::PromptKind::Printer);
    Clica("bbImpressora");
    EXPECT_EQ(fmNotaFiscalParam->Impressora(), "");
    ui::PrintOptions escolhida;
    escolhida.Printer = "Fiscal2";
    tela->AnswerQuestion("Sim").AnswerPrinter(escolhida);
    Clica("bbImpressora");
    EXPECT_EQ(fmNotaFiscalParam->Impressora(), "Fiscal2");
    // Não leaves the printer as it is and opens no printer choice, so none is queued.
    tela->AnswerQuestion("Não");
    Clica("bbImpressora");
    EXPECT_EQ(fmNotaFiscalParam->Impressora(), "Fiscal2");

    QString presetNome;
    int presetTamanho = -1;
    // The hook receives the current font through its references and returns the new one the same
    // way; true means the choice was accepted.
    TfmNotaFiscalParam::DialogoFonte = [&](QString& nome, int& tamanho) {
        presetNome = nome;
        presetTamanho = tamanho;
        nome = "Liberation Mono";
        tamanho = 10;
        return true;
    };
    Clica("bbFontes");
    EXPECT_EQ(presetNome, "Liberation Sans");
    EXPECT_EQ(presetTamanho, 9);
    EXPECT_EQ(W<QLabel>("laFonteNome")->text(), "Liberation Mono");
    EXPECT_EQ(W<QLabel>("laFonteTamanho")->text(), "10");
    tela->AnswerQuestion("Não");
    Clica("bbOK");
    const QStringList l = Linhas("ACINF.INI");
    EXPECT_EQ(l.value(128), "Fiscal2");
    EXPECT_EQ(l.value(157), "Liberation Mono");
    EXPECT_EQ(l.value(158), "10");
}

TEST_F(Editor, LimparECancelarDeixaLinhaVazia)
{
    Abre();
    tela->AnswerQuestion("Limpar");
    tela->Cancel(ui::PromptKind::Printer);
    Clica("bbImpressora");
    tela->AnswerQuestion("Não");
    Clica("bbOK");
    EXPECT_EQ(Linhas("ACINF.INI").value(128), "");
}

TEST_F(Editor, OperacaoDeServicoPelaPesquisa)
{
    Executa("insert into AFVC0901 (COD_OP, TIPO_OP, COD_TRIB, OFICMSZERO, BASE_CALC_IPI) values (5, '1', '00', 'C', 'N')");
    Abre();
    // The chooser has to exist before the click, because the search opens and is answered within
    // it.
    EscolhaNaPesquisa escolha("COD_OP", "5");
    fmNotaFiscalParam->sbSrvCodOpClick();
    // Compared as a number, so leading zeros in the field would not matter.
    EXPECT_TRUE(Texto("edSrvCodOp").toInt() == 5) << Texto("edSrvCodOp").toStdString();
}

TEST_F(Editor, FalhaAoSalvarECancelar)
{
    Abre();
    W<QLineEdit>("edLagura")->setText("300");
    // cancel writes nothing
    Clica("bbCancel");
    EXPECT_EQ(Linhas("ACINF.INI"), LayoutCompleto());
    // The form is deleted so the next Abre starts from the file, without the cancelled 300.
    delete fmNotaFiscalParam;

    Abre();
    // a file that cannot be written (root writes read-only files: a folder stands in for it)
    QFile::remove(Pasta() + "ACINF.INI");
    // The swap happens after Abre, so loading works and saving is what fails.
    ASSERT_TRUE(QDir(Pasta()).mkpath("ACINF.INI"));
    tela->AnswerQuestion("Não");
    Clica("bbOK");
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao salvar arquivo de configuração\r")) << tela->LastMessage().toStdString();
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalParam.GravaConfiguracao"), 1);
    EXPECT_FALSE(fmNotaFiscalParam->isVisible()) << "the window still closes";
}

// On a fresh install the editor shows the built-in layout the print uses, rather than empty boxes that would be
// saved as a layout nothing can print with.
TEST_F(Editor, SemArquivoMostraOLayoutEmbutido)
{
    // Removed before Abre, so the form has no file to read when it opens.
    QFile::remove(Pasta() + "ACINF.INI");
    Abre();
    const QStringList embutido = LayoutEmbutidoNotaFiscal();
    EXPECT_EQ(Texto("edNumLeft"), embutido[10]);
    EXPECT_EQ(Texto("edDadosAltura"), embutido[36]);
    EXPECT_EQ(Texto("edDadosAltura"), "90");
    // Falling back to the built-in layout is not logged as an error, unlike the missing branch
    // file in the last test.
    EXPECT_EQ(Valor("select count(*) from ARQLOGEXCEPT").toInt(), 0);
    tela->AnswerQuestion("Não", "nota fiscal de entrada");
    Clica("bbOK");
    // Saving without edits writes the built-in layout line for line, so loading and saving lose
    // nothing.
    EXPECT_EQ(Linhas("ACINF.INI"), embutido);
}

TEST_F(Editor, FilialSemArquivoProprio)
{
    // With this setting at I, branch 02 works with its own file, ACINF02.INI.
    Empresa("NFDADOSRODAPE = 'I'");
    Filial("02");
    TfmNotaFiscalParam& f = Abre();
    EXPECT_EQ(ErrosRegistrados("TfmNotaFiscalParam.CarregaArquivo"), 1);
    // A missing branch file gives an empty field and one log entry, not the built-in layout.
    // Opening creates no file; OK then writes all 371 lines.
    EXPECT_EQ(Texto("edLagura"), "");
    EXPECT_FALSE(Existe("ACINF02.INI"));
    (void)f;
    tela->AnswerQuestion("Não");
    Clica("bbOK");
    EXPECT_EQ(Linhas("ACINF02.INI").size(), 371);
}

} // namespace
