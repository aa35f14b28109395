// The quick text print: the 47-column lines of the receipt in both forms, the instalments and the delivery
// note, the bytes the printer gets (compared with a golden file), the printer list and the station file.
#include "BancoVendas.h"
#include "sales/UntImpExtrato.h"
#include "core/uSessao.h"
#include "platform/ui/Events.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QFile>
#include <QIODevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

namespace {

// Values a text takes in FormatVal.
struct CasoFormatVal {
    // Becomes the gtest case name through the name generator, so it must be unique in the list and
    // hold letters, digits and underscores.
    const char* nome;
    const char* texto;
    // Number of decimals the result must show; 0 drops the comma as well, so "12,34" becomes "12".
    int casas;
    const char* esperado;
};

class FormatValCasos : public ::testing::TestWithParam<CasoFormatVal> {};

TEST_P(FormatValCasos, CortaECompletaAsCasas)
{
    const CasoFormatVal& c = GetParam();
    // With a null edit the text argument is what gets formatted. fromUtf8 is used on both sides so
    // that the table can hold plain char literals.
    EXPECT_EQ(FormatVal(nullptr, QString::fromUtf8(c.texto), c.casas), QString::fromUtf8(c.esperado));
}

// Extra decimals are cut, not rounded: "12,3456" gives "12,34", where rounding would give "12,35".
// Leading zeros go ("007" gives "7,00"), but one zero stays before the comma ("0,5" gives "0,50").
// An empty text counts as zero.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatValCasos,
    ::testing::Values(CasoFormatVal{"uma_casa", "1234,5", 2, "1234,50"}, CasoFormatVal{"zero", "0", 2, "0,00"},
                      CasoFormatVal{"casas_a_mais_cortadas", "12,3456", 2, "12,34"},
                      CasoFormatVal{"virgula_no_inicio", "0,5", 2, "0,50"},
                      CasoFormatVal{"zeros_a_esquerda", "007", 2, "7,00"},
                      CasoFormatVal{"vazio", "", 2, "0,00"},
                      CasoFormatVal{"sem_casas", "12,34", 0, "12"},
                      CasoFormatVal{"sem_casas_abaixo_de_um", "0,5", 0, "0"}),
    [](const auto& i) { return std::string(i.param.nome); });

// When an edit is passed, its own text is formatted and the text argument plays no part. The
// result is both returned and written back to the edit, so the two checks must agree.
TEST(ImpressaoRapidaTextos, FormatValDevolveOTextoAoEdit)
{
    QLineEdit edit;
    edit.setText("012,3");
    EXPECT_EQ(FormatVal(&edit, "ignorado", 2), "12,30");
    EXPECT_EQ(edit.text(), "12,30");
}

// AlignText returns the blanks plus the right-hand text, without the left text, so the caller
// joins it to the left part. "Total" takes 5 of the 10 columns, leaving 3 blanks and "21". A left
// text of 17 characters leaves no room, and a single blank is still kept between the two.
TEST(ImpressaoRapidaTextos, AlignTextPoeODireitoNoFimComUmBrancoNoMinimo)
{
    EXPECT_EQ(AlignText("Total", "21", 10), "   21");
    EXPECT_EQ(AlignText("Um texto comprido", "21", 10), " 21");
}

// Fixture with one order of two items, printed to plain files instead of printers, so the cases
// can compare lines and bytes. Its rows are chosen to hit the width limits: a description over 40
// characters and a quantity of five digits.
class ImpressaoRapida : public BancoVendas {
protected:
    // Extends the base rows instead of replacing them; the base list must stay in the sum because
    // the other sales data comes from it.
    QStringList LinhasFixas() const override
    {
        return BancoVendas::LinhasFixas() + QStringList{
            "insert into AUGC0501 (FCOD, FTIPO, FNOME) values ('00007', 'V', 'Carlos Vendedor')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P1', 'Parafuso sextavado')",
            "insert into ACEC1101 (CODIGO, DESCRICAO) values ('P2', "
            "'Chapa de aco galvanizado de um metro e vinte cm')"};   // 47 characters
    }
    void SetUp() override
    {
        BancoVendas::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run on a database that was not prepared.
        if (HasFatalFailure()) return;
        // The accented name shows which printouts strip accents and which keep the stored text.
        // VALORUNITARIONF is null here so that the stored unit price is printed; one case below
        // sets it.
        Empresa("NOME = 'Loja Ação Ltda', ENDERECO = 'Rua das Flores, 10', CIDADE = 'Porto Alegre', "
                "FONE = '5133334444', VALORUNITARIONF = null");
        // The registered address and the delivery address differ in street, city, state and postal
        // code, so a printed line tells which of the two was taken.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, TELEFONE1, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, "
                "ENDERECO_ENTREGA, BAIRRO_ENTREGA, CIDADE_ENTREGA, ESTADO_ENTREGA, CEP_ENTREGA) values ('00001', "
                "'Ana Souza', '5199998888', 'Av. Ipiranga, 100', 'Centro', 'Porto Alegre', 'RS', '90000000', "
                "'Rua da Entrega, 5', 'Partenon', 'Canoas', 'SC', '92000000')");
        // The order's total is stored on its own: the two items add up to 21 + 1234.5 = 1255.5, so
        // a printed total of 1234,50 comes from this row and not from a sum.
        Executa("insert into AVEC8501 (NUMERO_PEDIDO, VELOCAL, AUX2, CODIGO_CLIENTE, CODIGO_VENDEDOR, "
                "DESCONTO_GERAL, VALOR_TOTAL) values ('000123', '01', '0', '00001', '00007', 5, 1234.5)");
        Item(1, "P1", 2, 10.5, 21, 0, "UN", "");
        Item(2, "P2", 12345, 0.1, 1234.5, 0, "M", "cortar em 1,20");
        saida = pasta.filePath("recibo.prn");
        entrega = pasta.filePath("entrega.prn");
    }
    // Inserts one item of order 000123. The texts go into the SQL literals as they are, so they
    // must not contain a quote. QString::arg writes the doubles with a dot, which is what the SQL
    // needs.
    void Item(int cod, const char* codigo, double q, double v, double t, double d, const char* un, const char* obs)
    {
        Executa(QString("insert into AVEC85IT (NUMERO_PEDIDO, COD, CODIGO, QUANTIDADE, VALOR, TOTAL_UNIT, "
                        "DESCONTO, VEITUNIDADE, OBS) values ('000123', %1, '%2', %3, %4, %5, %6, '%7', '%8')")
                    .arg(cod)
                    .arg(codigo)
                    .arg(q)
                    .arg(v)
                    .arg(t)
                    .arg(d)
                    .arg(un, obs));
    }
    // Options shared by the cases; parcelas picks the form with instalments. The clock is fixed at
    // 05/03/2024 14:30:15 so that the printed date lines and the golden file do not change from
    // run to run. Options left out here keep the defaults of the struct: no company data, receipt
    // on, delivery note off.
    OpcoesImpressaoRapida Opcoes(bool parcelas)
    {
        OpcoesImpressaoRapida o;
        o.numeroPedido = "000123";
        o.imprimirParcela = parcelas;
        o.impressora = saida;
        o.agora = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
        o.dataEntrega = QDate(2024, 3, 6);
        o.hora = "09:15";
        o.pagamento = "Pago";
        o.enderecoEntrega1 = "Rua da Entrega, 5";
        o.observacao1 = "Deixar na portaria";
        return o;
    }
    // A file that does not open gives an empty array, so a print that wrote nothing shows up as a
    // failed comparison.
    QByteArray Le(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE needs a void function and leaves just this helper when it fails; the calling
    // case goes on.
    void Config(const QString& orcamento, const QString& entregaNome)
    {
        ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("config.ini"),
                                        {"[Impressao]", "Orcamento=" + orcamento, "Entrega=" + entregaNome}));
    }
    QString saida, entrega;
};

} // namespace

// The title lines are boxed to 47 columns: three stars, 41 blanks and three stars. Without the
// company data the name is blank and the telephone label stays, followed by 28 blanks.
TEST_F(ImpressaoRapida, FormaSimplesSemDadosDaEmpresa)
{
    const QStringList l = LinhasReciboVendaRapida(Opcoes(false));
    ASSERT_GE(l.size(), 30);
    EXPECT_EQ(l[0], QString(47, '-'));
    EXPECT_EQ(l[1], "***" + QString(41, ' ') + "***");
    EXPECT_EQ(l[2], "***   TELEFONE: " + QString(28, ' ') + "***");
    EXPECT_EQ(l[3], "***   PEDIDO DE VENDA SEM VALOR FISCAL      ***");
    EXPECT_EQ(l[7], "Vendedor.....: Carlos Vendedor");
    // without "Imprimir Endereço Cadastro" the customer block shows the delivery address
    EXPECT_EQ(l[10], "Endereco.....: Rua da Entrega, 5");
    EXPECT_EQ(l[13], "UF/Cep.......: SC - 92000000");
    EXPECT_EQ(l[15], "Desconto.....: R$ 5,00");
    // indexOf matches a whole line. The description takes 40 columns (18 letters and 22 blanks)
    // and the unit is right-aligned in the last 7, which makes 47.
    const int p1 = int(l.indexOf("Parafuso sextavado" + QString(22, ' ') + QString(5, ' ') + "UN"));
    // The later checks are relative to this index, so a line not found (-1) has to stop the case
    // here.
    ASSERT_GT(p1, 0);
    const QString numeros = l[p1 + 1];
    // Right-aligned columns: the quantity ends at column 21, the discount at 28, the unit price at
    // 36 and the total at 47.
    EXPECT_EQ(numeros, "P1" + QString(18, ' ') + "2" + QString(6, ' ') + "0" + QString(4, ' ') + "10,5" +
                           QString(9, ' ') + "21");
    EXPECT_EQ(numeros.size(), 47);
    // a description longer than 40 is cut; the item's observation follows it
    EXPECT_EQ(l[p1 + 2], "Chapa de aco galvanizado de um metro e v" + QString(6, ' ') + "M");
    EXPECT_EQ(l[p1 + 3], "cortar em 1,20");
    EXPECT_TRUE(l.contains("Numero de Itens Listados..: 2"));
    EXPECT_TRUE(l.contains("                   Total.........: 1234,50"));
    EXPECT_TRUE(l.contains("05/03/24 - 14:30:15"));
}

TEST_F(ImpressaoRapida, DadosDaEmpresaSemAcentoEmMaiusculas)
{
    OpcoesImpressaoRapida o = Opcoes(false);
    o.naoImprimirDadosEmpresa = false;
    o.imprimirEntrega = true;
    const QStringList l = LinhasReciboVendaRapida(o);
    EXPECT_EQ(l[1], "***   LOJA ACAO LTDA                        ***");
    EXPECT_EQ(l[2], "***   TELEFONE: 5133334444                  ***");
    EXPECT_EQ(l[10], "Endereco.....: Av. Ipiranga, 100");
}

// Code 999 has no product row in this data: the receipt prints the item's observation in place of
// a description, with the numbers on the next line. The quantity still ends at column 21 (3 + 17 +
// 1), and the line counts as a listed item.
TEST_F(ImpressaoRapida, LinhaDeTextoImprimeAObservacaoEDepoisOsNumeros)
{
    Item(3, "999", 1, 0, 0, 0, "", "Montagem por conta do cliente");
    const QStringList l = LinhasReciboVendaRapida(Opcoes(false));
    const int i = int(l.indexOf("Montagem por conta do cliente"));
    ASSERT_GT(i, 0);
    EXPECT_TRUE(l[i + 1].startsWith("999" + QString(17, ' ') + "1 ")) << l[i + 1].toStdString();
    EXPECT_TRUE(l.contains("Numero de Itens Listados..: 3"));
}

TEST_F(ImpressaoRapida, LinhaDeTextoNasParcelasRepeteADescricaoAnterior)
{
    Item(3, "999", 1, 0, 0, 0, "", "Montagem");
    const QStringList l = LinhasReciboVendaRapida(Opcoes(true));
    const int i = int(l.indexOf("Montagem"));
    ASSERT_GT(i, 0);
    // Columns of this form: code 7, description 18, quantity 4, unit price 9 and total 9, which
    // makes 47.
    EXPECT_EQ(l[i + 1], "999    Chapa de aco galva   1     0,00     0,00");
}

// With VALORUNITARIONF at '2' the unit price is the item's total over its quantity: 18.9 / 2 =
// 9.45, although VALOR still holds 10.5. The discount is already inside that price, so its column
// prints 0 and not 10.
TEST_F(ImpressaoRapida, ValorUnitarioDaNotaDivideOTotal)
{
    Empresa("VALORUNITARIONF = '2'");
    Executa("update AVEC85IT set DESCONTO = 10, TOTAL_UNIT = 18.9 where COD = 1");
    const QStringList l = LinhasReciboVendaRapida(Opcoes(false));
    EXPECT_TRUE(l.contains("P1" + QString(18, ' ') + "2" + QString(6, ' ') + "0" + QString(4, ' ') + "9,45" +
                           QString(7, ' ') + "18,9"))
        << l.join("\n").toStdString();
}

TEST_F(ImpressaoRapida, FormaComParcelasCortaDescricaoEQuantidade)
{
    const QStringList l = LinhasReciboVendaRapida(Opcoes(true));
    // The escape W1 opened here is closed by the W0 at the end of the next line, so the pair spans
    // two lines. In the literal, \x1b ends before the W because W is not a hex digit.
    EXPECT_EQ(l[0], "\x1bW1Data: 05/03/24");
    EXPECT_EQ(l[1], QString(38, ' ') + "\x1bW0");
    EXPECT_EQ(l[6], "***   RECIBO DE VENDA                       ***");
    EXPECT_EQ(l[12], "Telefone.....: 51-9999-8888");
    // description cut to 18, quantity "12345" to its first 4 characters
    EXPECT_TRUE(l.contains("P2     Chapa de aco galva1234     0,10 1.234,50")) << l.join("\n").toStdString();
    // The digit right after W belongs to the escape, so W11234,50 reads as W1 followed by the
    // amount 1234,50.
    EXPECT_TRUE(l.contains("           Total.........:\x1bW11234,50\x1bW0"));
}

// Both forms read AUX2 from the order's row when called, so an update made after SetUp is enough
// to change the titles.
TEST_F(ImpressaoRapida, OrcamentoMudaOsTitulos)
{
    Executa("update AVEC8501 set AUX2 = '1'");
    EXPECT_EQ(LinhasReciboVendaRapida(Opcoes(true))[6], "***   ORCAMENTO                             ***");
    EXPECT_EQ(LinhasReciboVendaRapida(Opcoes(false))[3], "***   ORCAMENTO SEM VALOR FISCAL            ***");
}

// RetField gives the text "0" when no row matches, and numbers come back with a decimal comma. The
// value is bound to the "?", so a quote inside it is compared as plain text. An empty condition
// reads the table unfiltered.
TEST_F(ImpressaoRapida, BuscaSemLinhaDevolveZeroEOValorNuncaEntraNoSQL)
{
    EXPECT_EQ(RetField("fnome", "AUGC0501", "fcod = ?", {"00007"}), "Carlos Vendedor");
    EXPECT_EQ(RetField("fnome", "AUGC0501", "fcod = ?", {"1'or'"}), "0");
    EXPECT_EQ(RetField("valor_total", "AVEC8501", "numero_pedido = ?", {"000123"}), "1234,5");
    EXPECT_EQ(RetField("\"NOME\"", "AUGC0301", ""), "Ana Souza");
}

// A two-item order with an entry and two instalments, as the printer receives it.
TEST_F(ImpressaoRapida, ReciboComParcelasIgualAoArquivoDeReferencia)
{
    // The first row is paid on the day of issue and serves as the entry; the next two are open.
    // Together they make 234.5 + 500 + 500 = 1234.5, the order's total.
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, PEDIDO, DATA_EMISSAO, "
            "DATA_VENCIMENTO, DATA_PAGAMENTO, VALOR_DOCUMENTO, VALOR_PAGO) values ('00001', '000123', 1, '01', "
            "'000123', '2024-03-05', '2024-03-05', '2024-03-05', 234.5, 234.5)");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, PEDIDO, DATA_EMISSAO, "
            "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('00001', '000123', 2, '01', '000123', '2024-03-05', "
            "'2024-04-05', 500)");
    Executa("insert into ACRC5001 (CODIGO_CLIENTE, NUMERO_DOCUMENTO, SEQUENCIA, CODIGO_FILIAL, PEDIDO, DATA_EMISSAO, "
            "DATA_VENCIMENTO, VALOR_DOCUMENTO) values ('00001', '000123', 3, '01', '000123', '2024-03-05', "
            "'2024-05-05', 500)");
    OpcoesImpressaoRapida o = Opcoes(true);
    o.naoImprimirDadosEmpresa = false;
    ImprimeVendaRapida(o);
    const QByteArray obtido = Le(saida);
    // The reference path hangs on MOR3_SOURCE_DIR. If that variable is not set the file is not
    // found, and the assertion stops the case before the comparison.
    QFile ref(qEnvironmentVariable("MOR3_SOURCE_DIR") + "/tests/sales/dados/recibo_parcelas.prn");
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly)) << ref.fileName().toStdString();
    const QByteArray esperado = ref.readAll();
    EXPECT_EQ(obtido, esperado) << obtido.toStdString();
    // Checked apart from the file: W1, then instalment 2 with its due date and amount, then W0 and
    // the CR LF that ends a printed line.
    EXPECT_TRUE(obtido.contains("\x1bW12    05/04/24    500,00\x1bW0\r\n"));
}

TEST_F(ImpressaoRapida, SoANotaDeEntregaQuandoOReciboEstaDesmarcado)
{
    Config("", entrega);
    OpcoesImpressaoRapida o = Opcoes(false);
    o.imprimirOrcamento = false;
    o.imprimirEntrega = true;
    ImprimeVendaRapida(o);
    // The note has its own printer, taken from config.ini, so the receipt's file must not even be
    // created.
    EXPECT_FALSE(QFile::exists(saida));
    const QString nota = QString::fromLatin1(Le(entrega));
    const QStringList l = nota.split("\r\n");
    EXPECT_EQ(l[1], "***   Loja Ação Ltda                        ***");   // as stored, even with the box ticked
    EXPECT_EQ(l[3], "***   ENTREGA DE MERCADORIAS                ***");
    EXPECT_EQ(l[6], "Num. Controle: 000123");
    EXPECT_EQ(l[11], "Endereco.....: Av. Ipiranga, 100");
    EXPECT_EQ(l[20], "Observação");
    // the number line comes before the observation in the note
    const int p2 = int(l.indexOf("Chapa de aco galvanizado de um metro e v" + QString(6, ' ') + "M"));
    ASSERT_GT(p2, 0);
    EXPECT_TRUE(l[p2 + 1].startsWith("P2")) << l[p2 + 1].toStdString();
    EXPECT_EQ(l[p2 + 2], "cortar em 1,20");
    EXPECT_TRUE(l.contains("OBS: Deixar na portaria"));
    EXPECT_TRUE(l.contains("Data de Saida.: 06/03/24"));
    EXPECT_TRUE(l.contains("Hora de Saida.: 09:15"));
    EXPECT_TRUE(l.contains("Pagamento.....: Pago"));
    EXPECT_TRUE(Le(entrega).contains("Observa\xe7\xe3o\r\n"));   // Latin-1
}

// No Config call is made, so config.ini is missing. The receipt does not need it and is printed
// first; the message comes when the note looks for its printer.
TEST_F(ImpressaoRapida, SemConfigIniAvisaDepoisDoRecibo)
{
    OpcoesImpressaoRapida o = Opcoes(false);
    o.imprimirEntrega = true;
    ImprimeVendaRapida(o);
    EXPECT_TRUE(QFile::exists(saida));
    EXPECT_EQ(tela->LastMessage(), "Arquivo config.ini de configuração de impressora não existe na pasta local!");
}

// The note's printer is configured and would work. Its file being absent shows that the abort from
// the receipt ends the whole print.
TEST_F(ImpressaoRapida, ImpressoraQueNaoAbreDizONomeENaoImprimeANota)
{
    Config("", entrega);
    OpcoesImpressaoRapida o = Opcoes(false);
    o.impressora = "LPT7";
    o.imprimirEntrega = true;
    EXPECT_THROW(ImprimeVendaRapida(o), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Não foi possível abrir a impressora LPT7.");
    EXPECT_FALSE(QFile::exists(entrega));
}

// The bool picks reading (true) or writing (false). A missing file gives an empty text and not the
// default; the default is for a key missing from an existing file. Section and key ignore case,
// and blanks around "=" are dropped. Writing one key leaves the other section as it was.
TEST_F(ImpressaoRapida, IniLeEscreveEArquivoAusenteDaVazio)
{
    const QString ini = pasta.filePath("teste.ini");
    QString r = "x";
    Inis("Impressao", "Orcamento", "padrao", r, true, ini);
    EXPECT_EQ(r, "");
    ASSERT_TRUE(GravarLinhasArquivo(ini, {"[Outra]", "Orcamento=errado", "[IMPRESSAO]", "orcamento = EPSON"}));
    Inis("Impressao", "Orcamento", "padrao", r, true, ini);
    EXPECT_EQ(r, "EPSON");
    Inis("Impressao", "Entrega", "padrao", r, true, ini);
    EXPECT_EQ(r, "padrao");
    r = "TERMICA";
    Inis("Impressao", "Entrega", "", r, false, ini);
    r.clear();
    Inis("Impressao", "Entrega", "", r, true, ini);
    EXPECT_EQ(r, "TERMICA");
    Inis("Outra", "Orcamento", "", r, true, ini);
    EXPECT_EQ(r, "errado");
}

TEST_F(ImpressaoRapida, JanelaOfereceAsImpressorasEGuardaUmaNova)
{
    Config(saida, entrega);
    ASSERT_TRUE(GravarLinhasArquivo(pasta.filePath("fmVendasImpressaoRapidaImp.ini"), {"EPSON", "TERMICA"}));
    auto w = std::make_unique<TfmVendasImpressaoRapida>();
    // The widgets are found by object name, so renaming one in the window gives a null pointer
    // here; the assertion after it checks them before use.
    struct {
        QCheckBox *ckNdoImpEmp, *ckImpOrc, *ckImprimirParcela;
        QDateEdit* dtpkData;
        QComboBox *cbImpressora, *cbPagamento;
        QPushButton* sbConfirmar;
    } c{w->findChild<QCheckBox*>("ckNdoImpEmp"), w->findChild<QCheckBox*>("ckImpOrc"),
        w->findChild<QCheckBox*>("ckImprimirParcela"), w->findChild<QDateEdit*>("dtpkData"),
        w->findChild<QComboBox*>("cbImpressora"), w->findChild<QComboBox*>("cbPagamento"),
        w->findChild<QPushButton*>("sbConfirmar")};
    ASSERT_TRUE(c.ckNdoImpEmp && c.ckImpOrc && c.ckImprimirParcela && c.dtpkData && c.cbImpressora &&
                c.cbPagamento && c.sbConfirmar);
    EXPECT_TRUE(c.ckNdoImpEmp->isChecked());
    EXPECT_TRUE(c.ckImpOrc->isChecked());
    EXPECT_FALSE(c.ckImprimirParcela->isChecked());
    EXPECT_EQ(c.dtpkData->date(), QDate::currentDate());
    // The list holds the two names of the station file, while the box shows a third, the receipt
    // printer from config.ini, which is not added to the list yet.
    EXPECT_EQ(c.cbImpressora->count(), 2);
    EXPECT_EQ(c.cbImpressora->currentText(), saida);   // the receipt printer of config.ini
    EXPECT_EQ(c.cbPagamento->itemText(2), "P/ Acerto");
    w->NumeroPedido = "000123";
    w->show();
    // Enter moves to the next box
    auto* edEndEnt1 = w->findChild<QLineEdit*>("edEndEnt1");
    ASSERT_TRUE(edEndEnt1);
    edEndEnt1->setFocus();
    // The key event is sent straight to the edit and the window's own focusWidget is read, so the
    // check does not depend on the window being active on the desktop.
    QKeyEvent proximo(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edEndEnt1, &proximo);
    EXPECT_EQ(w->focusWidget(), w->findChild<QLineEdit*>("edEndEnt2"));
    // Enter in "Pagamento" asks first; "Não" prints nothing
    c.cbPagamento->setFocus();
    // The answer must be queued before the key is sent, because the question opens and is answered
    // inside sendEvent.
    tela->AnswerQuestion("Não", "Deseja Confirmar Operação?");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(c.cbPagamento, &enter);
    EXPECT_EQ(tela->History().last().title, "Imprime.");
    EXPECT_FALSE(QFile::exists(saida));
    c.sbConfirmar->click();
    EXPECT_TRUE(QFile::exists(saida));
    // Printing to a name not yet listed appends it to the station file, after the names already
    // there.
    EXPECT_EQ(LerLinhasArquivo(pasta.filePath("fmVendasImpressaoRapidaImp.ini")),
              QStringList({"EPSON", "TERMICA", saida}));
}
