// The invoice layout applied to the first report (bands, footer tops, a missing file), the editor's copy for
// entries, and what the invoice composes from its items and operations (items left out, totals by CFOP, tax
// rates), checked from a caller's and a clerk's side.
#include "BancoImpressao.h"
#include "support/TextoNoTeste.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalLayout.h"
#include "printing/uNotaFiscalParam.h"
#include "core/uSessao.h"
#include <QFile>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Composes invoices from a seeded database and a layout file in the test folder, then reads the
// form's properties or the prepared pages. SetUp stores document 123 and a default ACINF.INI; a
// test then changes layout, products or items and calls Abre, which builds the form, opens the
// document and runs a first pass to count pages. Pagina reads the last prepared report, so a test
// calls Prepare again before it. The form lives in f and is released before the base fixture is
// torn down.
class ConferenciaNota : public BancoImpressao {
protected:
    void LinhasDeTodoCaso() override
    {
        // Operations 1 and 7 have different natures, 5102 and 6102, which lets the CFOP test tell
        // their totals apart. The document itself uses operation 1.
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP, COD_TRIB, OFORIGEM) values "
                "(1, '5102', 'Venda de mercadoria', '2', '00', '0')");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP, COD_TRIB) values "
                "(7, '6102', 'Venda interestadual', '2', '00')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, ENDERECO, BAIRRO, CIDADE, CEP, ESTADO, CGC_CNPJ, CLIE, "
                "INSCRICAO_ESTADUAL) values ('00010', 'Maria', 'Rua A, 10', 'Centro', 'Curitiba', '80000000', 'PR', "
                "'12.345.678/0001-90', '123', 'ISENTO')");
        // The supplier shares code 00010 with the customer above, so a lookup in the wrong table
        // would print a different name.
        Executa("insert into AUGC0501 (FCOD, FTIPO, FNOME, FENDERECO, FCIDADE, FIE) values ('00010', 'F', "
                "'Fornecedora Ltda', 'Rua do Porto, 5', 'Santos', '111')");
    }
    void SetUp() override
    {
        BancoImpressao::SetUp();
        EmpresaDaNota();
        Documento(123, "1", "S");
        GravaLayout("ACINF.INI", LayoutTeste());
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown, so without this reset the form would outlive the
        // base fixture's teardown.
        f.reset();
        BancoImpressao::TearDown();
    }
    void Documento(int numero, const QString& serie, const QString& direcao)
    {
        // The totals are fixed and do not follow the items a test adds. Series and direction go
        // into one arg call, which fills both markers in a single pass.
        Executa(QString("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, "
                        "ENTRADA_SAIDA, TOTAL_DOC, TOTAL_PRODUTOS, BCI, TOTAL_ICMS, MEIMPRESSO) values (%1, '%2', "
                        "'01', '00010', 1, '2026-12-16', '%3', 1234.56, 1234.56, 1234.56, 222.22, 'N')")
                    .arg(numero)
                    .arg(serie, direcao));
    }
    // A form of 90 mm header, 150 mm of items and the footer below.
    static QStringList LayoutTeste()
    {
        // With a 300 mm page, 90 mm of header and 150 mm of items leave 60 mm for the footer.
        QStringList l = LayoutCompleto();
        l[36] = "90";
        l[37] = "150";
        l[46] = "5";
        l[47] = "85";
        return l;
    }
    void Produto(const QString& codigo, const QString& descricao)
    {
        // Both texts are pasted into the statement as they are, so neither may contain an
        // apostrophe.
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, UNIDADE_MEDIDA) values ('" + codigo + "', '" +
                descricao + "', '1', 'UN')");
    }
    // COD_OP stays 1 to match the document's key; operacao goes to MEITCFOP, which is how one
    // document can hold items of several operations.
    void Item(int seq, const QString& produto, double qtde, double unitario, int operacao = 1,
              const QString& observacao = {})
    {
        // The line total is computed here, so 10 units at 100 are stored as 1000. An empty
        // observation becomes SQL null rather than an empty text.
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, MEITROMANEIO, MEITCFOP, "
                        "OBSERVACAO_PRODUTO) values (123, '1', '00010', 1, '01', %1, '%2', %3, %4, %5, 'N', %6, %7)")
                    .arg(seq)
                    .arg(produto)
                    .arg(qtde)
                    .arg(unitario)
                    .arg(qtde * unitario)
                    .arg(operacao)
                    .arg(observacao.isEmpty() ? QString("null") : "'" + observacao + "'"));
    }
    int Abre(const QString& serie = "1")
    {
        // The assignment builds the new form before destroying the old one, so a test that reopens
        // the document resets f first.
        f = CriarNotaFiscalImpressao();
        f->AbrirDocumento(serie, "000123", "01", "1", "00010");
        // The page count is known only after a full pass. It is stored in sTotalPagina once that
        // pass is over, ready for the caller's own Prepare.
        const int n = f->Preparar();
        f->LimparServico();
        f->sTotalPagina = QString::number(n);
        return n;
    }
    QString Pagina(int i) { return f->qrNotaFiscalImpressao().Prepared().PageTexts(i).join("\n"); }
    std::unique_ptr<TfmNotaFiscalImpressao> f;
};

// ---------------------------------------------------------------- the layout file

// ---------------------------------------------------------------- its application to the first report

TEST_F(ConferenciaNota, AplicacaoDasBandasEDaMascara)
{
    QStringList l = LayoutTeste();
    l[1] = "300";
    l[36] = "80";
    l[37] = "150";
    l[60] = "20";
    l[61] = "260";   // the ICMS value, a footer field: 260 - (80 + 150) = 30 mm below the footer's top
    GravaLayout("ACINF.INI", l);
    // Three decimals for the unit price should give a mask ending in 0.000. The setting is stored
    // before Abre creates the form.
    Empresa("CASASVALORUNITARIO = 3");
    Abre();
    report::Report& r = f->qrNotaFiscalImpressao();
    ASSERT_TRUE(r.FindBand("qrbnTopo"));
    ASSERT_TRUE(r.FindBand("qrbnBase"));
    EXPECT_NEAR(r.Page.Length, 300.0, 1e-9);
    EXPECT_NEAR(r.FindBand("qrbnTopo")->Height, 80.0, 1e-9);
    // The footer gets what is left of the page: 300 - 80 - 150 = 70 mm.
    EXPECT_NEAR(r.FindBand("qrbnBase")->Height, 70.0, 1e-9);
    ASSERT_TRUE(r.FindObject("qrdbValICMS"));
    EXPECT_NEAR(r.FindObject("qrdbValICMS")->Top, 30.0, 1e-9);
    EXPECT_NEAR(r.FindObject("qrdbValICMS")->Left, 20.0, 1e-9);
    EXPECT_EQ(f->sMascaraValorUnitario, "###,###,##0.000");
    EXPECT_EQ(f->sImpressora, "HP-Fiscal");
}

TEST_F(ConferenciaNota, ArquivoAusenteAvisaUmaVezEImprime)
{
    // a missing file: reported under the reader's name and told once, naming the file; the document still prints
    f = CriarNotaFiscalImpressao();
    f->AbrirDocumento("1", "000123", "01", "1", "00010");
    // The file goes away after the document is open, so the failure comes from the explicit load
    // below.
    QFile::remove(Pasta() + "ACINF.INI");
    tela->Clear();
    // Counting before and after keeps log entries made while opening from deciding the result.
    const int antes = ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao");
    f->CarregarConfiguracao(Pasta() + "ACINF.INI");
    EXPECT_GT(ErrosRegistrados("TfmNotaFiscalImpressao.CarregarConfiguracao"), antes);
    ASSERT_EQ(tela->Messages().size(), 1);
    EXPECT_TRUE(tela->LastMessage().contains(Pasta() + "ACINF.INI")) << tela->LastMessage().toStdString();
    // The message list is not cleared between the two loads, so a second warning would raise the
    // count to 2.
    f->CarregarConfiguracao(Pasta() + "ACINF.INI");
    EXPECT_EQ(tela->Messages().size(), 1);   // once per document
    EXPECT_GE(f->qrNotaFiscalImpressao().Prepare().PageCount(), 1);
    tela->Clear();
}

// ---------------------------------------------------------------- the editor

TEST_F(ConferenciaNota, EditorOKGravaTambemAEntrada)
{
    QStringList l = LayoutCompleto();
    l[36] = "77";
    GravaLayout("ACINF.INI", l);
    auto w = std::make_unique<TfmNotaFiscalParam>();
    w->CarregaArquivo(Pasta() + "ACINF.INI");
    // The answer is queued before the click because the question is asked inside bbOKClick.
    // Pending() at 0 at the end proves it was asked.
    tela->AnswerQuestion("Sim", "Deseja salvar essa configuração também como nota fiscal de entrada?");
    w->bbOKClick();
    ASSERT_TRUE(Existe("ACINFE.INI"));
    EXPECT_EQ(Linhas("ACINFE.INI"), Linhas("ACINF.INI"));
    EXPECT_EQ(Linhas("ACINFE.INI").size(), 371);
    EXPECT_EQ(Linhas("ACINFE.INI")[36], "77");
    EXPECT_EQ(tela->Pending(), 0);
}

// ---------------------------------------------------------------- the printed invoice

TEST_F(ConferenciaNota, ItensDeColecaoFechadaNaoImprimem)
{
    Produto("P1", "Parafuso sextavado");
    Produto("P9", "Escondido");
    Item(1, "P1", 10, 100);
    // The observation text is what keeps this item off the page; P1 is the control that shows
    // items do print.
    Item(2, "P9", 1, 5, 1, "COLECAO FECHADA");
    Abre();
    f->qrNotaFiscalImpressao().Prepare();
    const QString t = Pagina(0);
    EXPECT_TRUE(t.contains("Parafuso sextavado")) << t.toStdString();
    EXPECT_FALSE(t.contains("Escondido"));
}

TEST_F(ConferenciaNota, TotaisPorCFOPSoComDoisOuMais)
{
    QStringList l = LayoutTeste();
    l[213] = "Sim";
    GravaLayout("ACINF.INI", l);
    Produto("P1", "Parafuso");
    Produto("P2", "Porca");
    Executa("update ACEM1401 set OPERACAO_DOC = 1");
    Item(1, "P1", 10, 10, 1);
    Abre();
    EXPECT_TRUE(f->RetornaTotalPorCFOP().isEmpty());   // one CFOP: nothing
    // Operation 7 brings the second CFOP. The form is then rebuilt so that it reads the new item.
    Item(2, "P2", 1, 50, 7);
    f.reset();
    Abre();
    const QString t = f->RetornaTotalPorCFOP();
    EXPECT_EQ(t.count(" CFOP: "), 2) << t.toStdString();
    EXPECT_TRUE(t.contains(" CFOP: 5102")) << t.toStdString();
    EXPECT_TRUE(t.contains(" CFOP: 6102")) << t.toStdString();
}

TEST_F(ConferenciaNota, AliquotaDoImpostoPelaOperacaoOuPelosItens)
{
    // Operation 1 has its own ISS rate of 5 but a null PIS rate, so PIS has to come from the item,
    // whose operation 7 has 1.65.
    Executa("update AFVC0901 set OFISSQN = 5, OFPIS = null where COD_OP = 1");
    Executa("update AFVC0901 set OFPIS = 1.65 where COD_OP = 7");
    Produto("P1", "Parafuso");
    Item(1, "P1", 1, 10, 7);
    Abre();
    EXPECT_EQ(f->NFRetornaImpostoPerc("ISS").toDouble(), 5.0);
    // empty on the document's operation: the first positive rate among its items' operations
    EXPECT_NEAR(QString(f->NFRetornaImpostoPerc("PIS")).replace(',', '.').toDouble(), 1.65, 1e-9);
}

} // namespace
