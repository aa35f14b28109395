// The instalment slip and the delivery labels, read back from the PDF the report viewer saves.
#include "BancoImpressao.h"
#include "printing/uNotaFicalParc.h"
#include "printing/uNotaFiscalEtiquetaEntrega.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/MemTable.h"
#include "platform/report/Export.h"
#include "platform/report/Template.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shared ground for the slip and the labels. The tests set up in-memory tables or service
// callbacks, queue the answers to the prompts, run the print inside Visualizados and then search
// the text it returns. The services are shared by the whole program, so each test must leave them
// as it found them or empty.
class Impressos : public BancoImpressao {
protected:
    void LinhasDeTodoCaso() override
    {
        // The main and the delivery address differ in street, city and postcode, so a label shows
        // which one was used. The doubled quote in the SQL is stored as a single one, D'Ávila.
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, CIDADE, CEP, ESTADO, ENDERECO_ENTREGA,"
                " CIDADE_ENTREGA, CEP_ENTREGA, ESTADO_ENTREGA, CGC_CNPJ, CLIE) values ('00010', 'Maria D''Ávila',"
                " 'Rua A, 10', 'Curitiba', '80000-000', 'PR', 'Av. B, 20', 'Londrina', '86000-000', 'PR',"
                " '123.456.789-09', 'ISENTO')");
    }
    void TearDown() override
    {
        // The tests install callbacks that point at their own local tables, and those are gone
        // when the body ends. Putting the saved services back here keeps a later test from calling
        // them.
        ServicosParcelamento() = parcelamento;
        ServicosEtiquetas() = {};
        BancoImpressao::TearDown();
    }
    // This overload hides the base one, hence the qualified call. It adds the list that receives
    // the page counts, which a test clears before it checks the count of another print.
    QStringList Visualizados(const std::function<void()>& acao) { return BancoImpressao::Visualizados(acao, &paginas); }
    // Builds the receivables and registers the table with the data module by reference. The caller
    // has to keep the returned pointer until the slip is made, even if it never uses it again.
    std::unique_ptr<db::MemTable> Receber()
    {
        auto r = std::make_unique<db::MemTable>("quReceber");
        r->AddField("NUMERO_DOCUMENTO", db::FieldType::ftString, 10);
        r->AddField("SEQUENCIA", db::FieldType::ftInteger);
        r->AddField("CODIGO_FILIAL", db::FieldType::ftString, 2);
        r->AddField("CODIGO_CLIENTE", db::FieldType::ftString, 10);
        r->AddField("DATA_VENCIMENTO", db::FieldType::ftDate);
        r->AddField("DATA_EMISSAO", db::FieldType::ftDate);
        r->AddField("VALOR_DOCUMENTO", db::FieldType::ftFloat);
        r->CreateDataSet();
        // 1000.00 + 1000.00 + 1234.56 = 3234.56, the same total as the document built by Nota, so
        // the slip's two totals agree.
        const struct { int seq; const char* cliente; QDate venc; double valor; } linhas[] = {
            {1, "00010", QDate(2024, 4, 15), 1000.00}, {2, "00010", QDate(2024, 5, 15), 1000.00},
            {3, "00010", QDate(2024, 6, 15), 1234.56}};
        for (const auto& l : linhas) {
            r->Append();
            r->FieldByName("NUMERO_DOCUMENTO").SetAsString("000123");
            r->FieldByName("SEQUENCIA").SetAsInteger(l.seq);
            r->FieldByName("CODIGO_FILIAL").SetAsString("01");
            r->FieldByName("CODIGO_CLIENTE").SetAsString(l.cliente);
            r->FieldByName("DATA_VENCIMENTO").SetAsDateTime(QDateTime(l.venc, QTime()));
            r->FieldByName("DATA_EMISSAO").SetAsDateTime(QDateTime(QDate(2024, 3, 15), QTime()));
            r->FieldByName("VALOR_DOCUMENTO").SetAsFloat(l.valor);
            r->Post();
        }
        // Appending leaves the cursor on the last row, so it is taken back to the first before the
        // table is handed over.
        r->First();
        dm->RegistrarDataSet(*r);
        return r;
    }
    // The callback set at the end holds a raw pointer to this table, while the caller owns it.
    // Discarding the result would leave the callback pointing at freed memory.
    std::unique_ptr<db::MemTable> Nota()
    {
        auto n = std::make_unique<db::MemTable>("qnota");
        n->AddField("DOCUMENTO", db::FieldType::ftString, 10);
        n->AddField("DATA", db::FieldType::ftDate);
        n->AddField("TOTAL_DOC", db::FieldType::ftFloat);
        n->CreateDataSet();
        n->Append();
        n->FieldByName("DOCUMENTO").SetAsString("000123");
        n->FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2024, 3, 15), QTime()));
        n->FieldByName("TOTAL_DOC").SetAsFloat(3234.56);
        n->Post();
        // the invoicing window's document, as that floor hands it down
        ServicosParcelamento().DocumentoJanela = [t = n.get()]() -> db::DataSet* { return t; };
        return n;
    }
    // The parts are decoded as UTF-8, so accented text can be written directly in the tests.
    static bool Tem(const QString& texto, const char* parte) { return texto.contains(QString::fromUtf8(parte)); }
    QList<int> paginas;
    // Copied when the fixture is built, before a test body can replace the callbacks, so it holds
    // the services as they were.
    const TServicosParcelamento parcelamento = ServicosParcelamento();
};

TEST_F(Impressos, ParcelamentoDaNota)
{
    auto receber = Receber();
    auto nota = Nota();
    const QStringList vistos = Visualizados([] { VisualizarParcelamentoNotaFiscal(); });
    ASSERT_EQ(vistos.size(), 1);
    const QString& t = vistos[0];
    for (const char* parte : {"Parcelamento de Contas a Receber", "Empresa:", "Matriz", "CNPJ:", "12.345.678/0001-90",
                              "Nota Fiscal", "000123", "Valor Total", "3234,56", "Total de Parcelas",
                              "Total Parcelado", "Contas a Receber", "15/04/24", "15/03/24"})
        EXPECT_TRUE(Tem(t, parte)) << parte << "\n" << t.toStdString();
    // The name is looked up for each of the three rows, not once for the slip.
    EXPECT_EQ(t.count(QString::fromUtf8("00010 - Maria D'Ávila")), 3) << t.toStdString();
    EXPECT_EQ(t.count("1.000,00"), 2);
    EXPECT_TRUE(Tem(t, "1.234,56"));
    // Label and number come back from the PDF with spacing that is not fixed, so the pattern
    // accepts whatever blanks or breaks lie between them.
    EXPECT_TRUE(QRegularExpression("Total de Parcelas\\s+3").match(t).hasMatch()) << t.toStdString();
    // Once as the document's total and once as the total of the instalments. Both are written
    // without a thousands point, unlike the values of the rows.
    EXPECT_EQ(t.count("3234,56"), 2);
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("Página:\\s+1")).match(t).hasMatch());
}

// The invoicing window keeps the document number as an INTEGER: the slip heads with its six digits.
TEST_F(Impressos, ParcelamentoComONumeroInteiroDaJanela)
{
    auto receber = Receber();
    db::MemTable nota("qnota");
    nota.AddField("DOCUMENTO", db::FieldType::ftInteger);
    nota.AddField("DATA", db::FieldType::ftDate);
    nota.AddField("TOTAL_DOC", db::FieldType::ftFloat);
    nota.CreateDataSet();
    nota.Append();
    // An integer cannot hold leading zeros, so 123 has to be padded to 000123 when the slip is
    // written.
    nota.FieldByName("DOCUMENTO").SetAsInteger(123);
    nota.FieldByName("DATA").SetAsDateTime(QDateTime(QDate(2024, 3, 15), QTime()));
    nota.FieldByName("TOTAL_DOC").SetAsFloat(3234.56);
    nota.Post();
    // The table is a local captured by reference, so the slip must be made before this body ends.
    ServicosParcelamento().DocumentoJanela = [&nota]() -> db::DataSet* { return &nota; };
    const QStringList vistos = Visualizados([] { VisualizarParcelamentoNotaFiscal(); });
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_TRUE(QRegularExpression("Nota Fiscal\\s+000123").match(vistos[0]).hasMatch()) << vistos[0].toStdString();
    EXPECT_EQ(vistos[0].count("3234,56"), 2) << vistos[0].toStdString();
}

TEST_F(Impressos, ParcelamentoSemNotaEClienteAusente)
{
    auto receber = Receber();
    // Only the third row is changed, to a code that has no customer record. Nota is not called, so
    // this test installs no document callback.
    receber->Last();
    receber->Edit();
    receber->FieldByName("CODIGO_CLIENTE").SetAsString("00099");
    receber->Post();
    receber->First();
    const QStringList vistos = Visualizados([] { VisualizarParcelamentoNotaFiscal(); });
    ASSERT_EQ(vistos.size(), 1);
    // The row is still printed, with the code and the dash but no name after it.
    EXPECT_TRUE(Tem(vistos[0], "00099 - ")) << vistos[0].toStdString();
    // The rows still add up to 3234.56, so this also shows that the instalment total is not
    // printed in that form without the document.
    EXPECT_FALSE(Tem(vistos[0], "3234,56"));
    EXPECT_FALSE(Tem(vistos[0], "000123\n")) ;
}

TEST_F(Impressos, EtiquetasNumeradas)
{
    // The answer has to be queued before the print starts, because the prompt comes up while the
    // labels are being made.
    tela->AnswerText(QString::fromUtf8("Frágil"));
    const QStringList vistos = Visualizados([] {
        ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "  Transportes X  ", " CX ", 3, 1, true, true);
    });
    ASSERT_EQ(vistos.size(), 1);
    const QString& t = vistos[0];
    for (const char* parte : {"Volume 01/03", "Volume 02/03", "Volume 03/03", "Av. B, 20", "Londrina", "Transportes X",
                              "CX", "NF:", "000123", "Destinatário"})
        EXPECT_TRUE(Tem(t, parte)) << parte << "\n" << t.toStdString();
    // One question is asked and its answer goes on the three labels; the history below confirms
    // the single prompt.
    EXPECT_EQ(t.count(QString::fromUtf8("Frágil")), 3);
    EXPECT_FALSE(Tem(t, "Rua A, 10"));
    // Three labels starting at position 1 take two pages, so a page holds two of them.
    EXPECT_EQ(paginas.value(0), 2);
    ASSERT_EQ(tela->History().size(), 1);
    EXPECT_EQ(tela->History()[0].title, "Informe texto para todas as etiquetas:");
}

TEST_F(Impressos, EtiquetasSemNumeracaoEPosicoes)
{
    // With both flags off, three things change together: no volume numbers, one prompt per label,
    // and the main address. The answers are used in the order they were queued.
    tela->AnswerText("A").AnswerText("B");
    QStringList vistos = Visualizados([] {
        ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "T", "CX", 2, 1, false, false);
    });
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_FALSE(Tem(vistos[0], "Volume"));
    EXPECT_TRUE(Tem(vistos[0], "Rua A, 10")) << "the main address without the delivery flag";
    ASSERT_EQ(tela->History().size(), 2);
    EXPECT_EQ(tela->History()[0].title, "Informe texto para 1º etiqueta:");
    EXPECT_EQ(tela->History()[1].title, "Informe texto para 2º etiqueta:");

    // start 3: two blank positions, the label on page 2
    tela->Clear();
    paginas.clear();
    tela->AnswerText("x");
    vistos = Visualizados([] { ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "T", "CX", 1, 3, true, true); });
    // Two blanks fill page 1, so the label at position 3 opens page 2.
    EXPECT_EQ(paginas.value(0), 2);
    EXPECT_TRUE(Tem(vistos[0], "Volume 01/01"));
    // A start below 1 counts as 1: both labels fit on one page, with no blank position before
    // them.
    for (int inicio : {0, -1}) {
        tela->Clear();
        paginas.clear();
        tela->AnswerText("x");
        vistos = Visualizados([inicio] { ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "T", "CX", 2, inicio, true, true); });
        EXPECT_EQ(paginas.value(0), 1) << inicio;
        EXPECT_TRUE(Tem(vistos[0], "Volume 02/02")) << inicio;
    }
    // no volumes: one label; a hundred and twenty: as many digits as needed
    tela->Clear();
    tela->AnswerText("x");
    vistos = Visualizados([] { ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "T", "CX", 0, 1, true, true); });
    // With zero volumes one label still comes out, and the total is printed as it was given, "00".
    EXPECT_EQ(vistos[0].count("Volume 01/00"), 1) << vistos[0].toStdString();
    tela->Clear();
    tela->AnswerText("x");
    vistos = Visualizados([] { ImprimirEtiquetaEntregaNotaFiscal("000123", "00010", "T", "CX", 120, 1, true, true); });
    // Two digits are the least, not a fixed width: 1 becomes "01" while 120 keeps its three.
    EXPECT_TRUE(Tem(vistos[0], "Volume 01/120"));
    EXPECT_TRUE(Tem(vistos[0], "Volume 120/120"));
}

// The report module's part the labels use: a table of the label fields and a template that prints them.
class ModuloTeste {
public:
    // The order of the fields matters, because the tests read the copied rows by position: 0 is
    // the invoice number, 5 and 6 the address and city, 10 and 11 the volumes and the label
    // number, 12 the message.
    ModuloTeste()
    {
        tabela.AddField("NUMNF", db::FieldType::ftInteger);
        for (const char* c : {"TRANSPORTADORA", "ESPECIE", "NOME_DESTINATARIO", "CGC_DESTINATARIO", "ENDERECO_DESTINATARIO",
                              "CIDADADE_DESTINATARIO", "INSC_ESTADUAL_DEST", "CEP_DESTINATARIO", "UF_DESTINATARIO"})
            tabela.AddField(c, db::FieldType::ftString, 50);
        tabela.AddField("iVolumes", db::FieldType::ftInteger);
        tabela.AddField("iEtq", db::FieldType::ftInteger);
        tabela.AddField("sMsg", db::FieldType::ftString, 50);
        tabela.CreateDataSet();
    }
    // The argument says whether the module is there before the call. The callbacks capture this
    // object, so it must stay in place and alive while labels are printed.
    void Instala(bool existe)
    {
        existe_ = existe;
        auto& s = ServicosEtiquetas();
        s.ModuloExiste = [this] { return existe_; };
        // Creating only sets the flag and counts, as the table already exists as a member. The
        // counters then tell whether the call made or freed the module.
        s.CriaModulo = [this] { existe_ = true; ++criados; };
        s.LiberaModulo = [this] { existe_ = false; ++liberados; };
        s.TabelaEtiquetas = [this] { return &tabela; };
        // The rows are copied while the table is still open, because the print closes it before
        // the test can look. The list is emptied first, so it holds just the latest showing.
        s.ExibeEtiquetas = [this] {
            ++exibidos;
            linhas.clear();
            for (tabela.First(); !tabela.Eof(); tabela.Next()) {
                QStringList l;
                for (int i = 0; i < tabela.FieldCount(); ++i)
                    l << tabela.Fields(i).AsString();
                linhas << l;
            }
        };
    }
    db::MemTable tabela{"JvMdEtqTransVol"};
    QList<QStringList> linhas;
    int criados = 0, liberados = 0, exibidos = 0;
    bool existe_ = false;
};

TEST_F(Impressos, EtiquetasDoModeloDeRelatorio)
{
    ModuloTeste m;
    m.Instala(false);
    tela->AnswerText(QString::fromUtf8("Frágil"));
    // The trace is written to the log only with this switched on, and the end of this case reads
    // it back.
    bGravaLog = true;
    ImprimirEtiquetaEntregaNotaFiscal64("000123", "00010", "  Transportes X  ", " CX ", 2, 3, "Todas", true);
    ASSERT_EQ(m.exibidos, 1);
    // Starting at position 3 puts two empty rows before the two labels, 2 + 2 = 4.
    ASSERT_EQ(m.linhas.size(), 4);
    EXPECT_EQ(m.linhas[0].join("").trimmed(), "");
    EXPECT_EQ(m.linhas[1].join("").trimmed(), "");
    for (int i : {2, 3}) {
        const QStringList& l = m.linhas[i];
        // The field is an integer, so 000123 loses its zeros.
        EXPECT_EQ(l[0], "123");
        EXPECT_EQ(l[5], "Av. B, 20");
        EXPECT_EQ(l[6], "Londrina");
        EXPECT_EQ(l[10], "2");
        // Row 2 is label 1 and row 3 is label 2, so the blank rows are not counted in the
        // numbering.
        EXPECT_EQ(l[11], QString::number(i - 1));
        EXPECT_EQ(l[12], QString::fromUtf8("Frágil"));
    }
    EXPECT_EQ(tela->History().value(0).title, "Mensagem na Etiqueta");
    EXPECT_EQ(tela->History().value(0).text, "Mensagem em todas etiquetas:");
    EXPECT_EQ(m.criados, 1);
    EXPECT_EQ(m.liberados, 1) << "made by the call, freed by it";
    // The table is left closed, so the calls further down start from a closed table and must open
    // it again.
    EXPECT_FALSE(m.tabela.Active());
    QFile trace(ArquivoLogAtual());
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QString rastro = QString::fromUtf8(trace.readAll());
    EXPECT_TRUE(rastro.contains("[ImprimirEtiquetaEntregaNotaFiscal64]"));
    EXPECT_TRUE(rastro.contains("sDocumento: 000123"));
    EXPECT_TRUE(rastro.contains("bEnderecoEntrega: Sim"));

    // a module that existed before the call stays
    m.Instala(true);
    // The counters go back to zero so that the check below covers this call alone.
    m.criados = m.liberados = 0;
    tela->Clear();
    ImprimirEtiquetaEntregaNotaFiscal64("000123", "00010", "T", "CX", 2, 1, "Nenhuma", false);
    EXPECT_EQ(m.liberados, 0);
    EXPECT_TRUE(m.existe_);
    EXPECT_TRUE(tela->History().isEmpty());
    ASSERT_EQ(m.linhas.size(), 2);
    // With "Nenhuma" the volume count stays empty as well as the message, and no question is
    // asked. The last argument is false, so the main address is used.
    EXPECT_EQ(m.linhas[0][10], "");
    EXPECT_EQ(m.linhas[0][12], "");
    EXPECT_EQ(m.linhas[0][5], "Rua A, 10");

    // "Individual" asks once per label, in order, so the second answer lands on the second row.
    tela->AnswerText("um").AnswerText("dois");
    ImprimirEtiquetaEntregaNotaFiscal64("000123", "00010", "T", "CX", 2, 1, "Individual", false);
    EXPECT_EQ(tela->History().value(0).text, "Mensagem da etiqueta nº 1:");
    EXPECT_EQ(tela->History().value(1).text, "Mensagem da etiqueta nº 2:");
    EXPECT_EQ(m.linhas[1][12], "dois");

    const int antes = m.exibidos;
    // "12A" cannot go into the integer number field. The error comes before the labels are shown,
    // which the unchanged counter confirms.
    EXPECT_THROW(ImprimirEtiquetaEntregaNotaFiscal64("12A", "00010", "T", "CX", 1, 1, "Nenhuma", false), db::EDatabaseError);
    EXPECT_EQ(m.exibidos, antes);
}

TEST_F(Impressos, EtiquetasSemModuloDeRelatorio)
{
    // the report centre registers itself at start-up: taken away here, not left to an earlier test's tear-down
    ServicosEtiquetas() = {};
    // With no callbacks set, the call first shows a message that names the function and then
    // aborts, so both are checked.
    EXPECT_THROW(ImprimirEtiquetaEntregaNotaFiscal64("000123", "00010", "T", "CX", 1, 1, "Nenhuma", false), db::EAbort);
    EXPECT_TRUE(tela->LastMessage().contains("ImprimirEtiquetaEntregaNotaFiscal64"));
}

TEST_F(Impressos, CodigoComAspasELidoComoTexto)
{
    ModuloTeste m;
    m.Instala(true);
    // Pasted into the SQL text, this code would close the quotes and make the condition true for
    // any customer, and a name would appear. Compared as one value it matches none, so the label
    // comes out with an empty name.
    ImprimirEtiquetaEntregaNotaFiscal64("000123", "x' or '1'='1", "T", "CX", 1, 1, "Nenhuma", false);
    ASSERT_EQ(m.linhas.size(), 1);
    EXPECT_EQ(m.linhas[0][3], "") << "no customer has that code";
}

} // namespace
