// A credit sale invoiced by the run and printed: the print finds the receivables the split wrote for the
// invoice (their six-digit document number) and shows their due dates, their bank and, when the layout asks,
// their amount in words; a cash sale still prints "Venda à Vista".
#include "BancoImpressao.h"
#include "support/DocumentosDoModulo.h"
#include "support/TextoNoTeste.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressao2.h"
#include "printing/uNotaFiscalLayout.h"
#include "core/uChaves.h"
#include "core/uSessao.h"
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// Shared ground for the sales tests: the extra rows go in with the module's database, a sale is
// invoiced through the support helpers, and the resulting invoice is opened in one of the two
// prints. Layout has to run before Segundo, which reads the file it writes.
class FaturaDaVenda : public fixtures::BancoDoModulo {
protected:
    // Table 02 is a single payment, 05 splits in five, and 01, which is updated and so must
    // already exist, gets bank 341. Operation 1 is added for the cash sale.
    QStringList Linhas() const override
    {
        return {"insert into AUGC0901 (CODIGO_BANCO, NOME_BANCO) values ('341', 'BANCO DA PRACA')",
                "update AFVT0101 set BCCODIGO = '341' where CODIGO = '01'",
                "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO, QUANTAS_VEZES, DIA__INICIAL) "
                "values ('02', 'A VISTA', 'I', 1, '0')",
                "insert into AFVT0101 (CODIGO, DESCRICAO, TP_FATURAMENTO, QUANTAS_VEZES, DIA__INICIAL, DIA_VARIAVEIL, "
                "TVQUITARPARCELA) values ('05', '5 VEZES', 'I', 5, '30', '30', 'A')",
                "insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF, COD_NATUREZA, DESC_NATUREZA, COD_TRIB, ICMS, "
                "OFCUPOMFISCAL, SERVICO, OFSOMARFRETE) values (1, '1', 'VENDA A VISTA', '5102', 'VENDA A VISTA', '00', "
                "18, 'N', 'N', 'S')"};
    }
    void SetUp() override
    {
        fixtures::BancoDoModulo::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this return the
        // lines below would run on a half-built database.
        if (HasFatalFailure())
            return;
        Empresa("PRODUTOSPORNOTAFISCAL = 20, NFE = 'N', NFSE = 'N', NFIMPRESSAO = 'N', CRRELATORIOAPOSNF = 'N', "
                "NFCALCULAPORITEM = 'N', NFCONTINUA = 'N', ATNOTARECIBO = 'N', VLR_MVTO = 'N'");
        // These are globals of the session. The path points at the test's own folder and is
        // cleared in TearDown, so that a later test does not inherit it.
        sCaminhoAcinf = Pasta();
        dDataInicializacao = QDateTime(QDate::currentDate(), QTime(8, 30));
    }
    void TearDown() override
    {
        sCaminhoAcinf.clear();
        fixtures::BancoDoModulo::TearDown();
    }
    // The fixture's layout: the due dates (fatura layout 7), the bank by its receivables, the amount in words.
    void Layout(const QString& faturaTipo = "7", const QString& extenso = "CR")
    {
        QStringList l = BancoImpressao::LayoutCompleto();
        // The entries are addressed by position, so the complete layout must hold at least 351 of
        // them. The two parameters let a test change the instalment layout and the amount in
        // words.
        l[131] = "Nome (Conta)";
        l[205] = faturaTipo;
        l[350] = extenso;
        GravarLayoutNotaFiscal(Pasta() + "ACINF.INI", l);
    }
    fixtures::NotaGerada Venda(const QString& operacao, const QString& tabela,
                               std::vector<fixtures::ItemVenda> itens = {{"P1", 3, 100.00}})
    {
        fixtures::PedidoVenda p;
        p.operacao = operacao;
        p.tabela = tabela;
        p.itens = std::move(itens);
        const auto notas = fixtures::VendaFaturada(p);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // If no invoice came out, value(0) returns a default one instead of reading past the end.
        EXPECT_EQ(notas.size(), 1);
        return notas.value(0);
    }
    // The second layout's print of the invoice, configured by the fixture's layout file.
    std::unique_ptr<TqrNotaFiscalImpressao2> Segundo(const fixtures::NotaGerada& n)
    {
        auto r = std::make_unique<TqrNotaFiscalImpressao2>();
        // The number comes first here and the series last, while AbrirDocumento of the other print
        // takes the series first. Most of these arguments are strings, so a swap could compile
        // unnoticed.
        r->AbrirDocumento(QString::number(n.documento), n.filial, QString::number(n.operacao), n.cliente, n.serie);
        r->CarregarConfiguracao(Pasta() + "ACINF.INI");
        return r;
    }
    std::unique_ptr<TfmNotaFiscalImpressao> Impressao(const fixtures::NotaGerada& n)
    {
        auto f = CriarNotaFiscalImpressao();
        f->AbrirDocumento(n.serie, QString::number(n.documento), n.filial, QString::number(n.operacao), n.cliente);
        // Preparar runs after the document is opened, and its result is stored as the page total
        // before a test asks for any text.
        f->sTotalPagina = QString::number(f->Preparar());
        return f;
    }
};

TEST_F(FaturaDaVenda, VendaAPrazoImprimeAsParcelasOBancoEOValorDasContas)
{
    Layout();
    const auto n = Venda("2", "01");
    // The count covers the whole table, so it also requires that no other receivable exists in the
    // fixture.
    ASSERT_EQ(Valor("select count(*) from ACRC5001").toInt(), 3) << "the split's instalments";
    QStringList datas;
    // The session date is today's, so the expected due dates are read back from the rows rather
    // than fixed here.
    for (int s = 1; s <= 3; ++s)
        datas << Valor(QString("select DATA_VENCIMENTO from ACRC5001 where SEQUENCIA = %1").arg(s))
                     .toDateTime().date().toString("dd/MM/yy");
    auto f = Impressao(n);
    EXPECT_EQ(f->qrlaFaturaPrint(), "  " + datas.join("  "));
    EXPECT_TRUE(f->ComporInformacoesComplementares().contains(" Banco:341 - BANCO DA PRACA"))
        << f->ComporInformacoesComplementares().join(" | ").toStdString();
    const QString extenso = f->NFCorrenteValorExtenso();
    // Three units at 100.00 make the 300 that is spelled out.
    EXPECT_TRUE(extenso.startsWith("TREZENTOS REAIS")) << extenso.toStdString();
}

TEST_F(FaturaDaVenda, ParcelasNaFatura)
{
    Layout();
    const auto n = Venda("2", "05");
    // layout 7: the due dates, in sequence order
    const QString datas = Valor("select list(d, '  ') from (select lpad(extract(day from DATA_VENCIMENTO), 2, '0') || '/' || "
                                "lpad(extract(month from DATA_VENCIMENTO), 2, '0') || '/' || "
                                "substring(cast(extract(year from DATA_VENCIMENTO) as varchar(4)) from 3 for 2) as d "
                                "from ACRC5001 order by SEQUENCIA)")
                              .toString();
    // Two slashes in each of five dates make ten, which confirms the split before the texts are
    // compared.
    EXPECT_EQ(datas.count('/'), 10);
    EXPECT_EQ(Impressao(n)->qrlaFaturaPrint(), "  " + datas);
}

// The second layout on one sheet: five instalments three to a line, the last line of two without a closing break.
TEST_F(FaturaDaVenda, SegundoLayoutUmaFolhaEParcelas)
{
    Layout("2");
    // 2 × 617.28 = 1234.56, the amount looked for on the page as "1.234,56".
    const auto n = Venda("2", "05", {{"P1", 2, 617.28}});
    const auto segundo = Segundo(n);
    TqrNotaFiscalImpressao2& r = *segundo;
    // The slash ties the number to an instalment mark such as 000123/1, so the number printed
    // elsewhere would not be counted.
    const QString numero = chaves::TextoDocumento(n.documento) + "/";
    const QStringList f = r.qrlaFaturaPrint().split('\r');
    // The split keeps empty pieces, so a size of two also shows that no break closes the text.
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].count(numero), 3);
    EXPECT_EQ(f[1].count(numero), 2);
    // The prepared report is held by reference, so the print in segundo must stay alive while its
    // pages are read.
    report::PreparedReport& p = r.qrNotaFiscalImpressao2().Prepare();
    EXPECT_EQ(p.PageCount(), 1);
    const QString t = p.PageTexts(0).join("\n");
    EXPECT_TRUE(t.contains("Produto P1"));
    EXPECT_TRUE(t.contains("1.234,56"));
    EXPECT_FALSE(t.contains("XXX"));
}

TEST_F(FaturaDaVenda, SegundoLayoutListaAsParcelasDaNota)
{
    Layout("2");
    const auto n = Venda("2", "01");
    const auto segundo = Segundo(n);
    TqrNotaFiscalImpressao2& r = *segundo;
    const QString fatura = r.qrlaFaturaPrint();
    // Table 01 splits in three, and each instalment carries the invoice's number before the slash.
    EXPECT_EQ(fatura.count(chaves::TextoDocumento(n.documento) + "/"), 3) << fatura.toStdString();
    EXPECT_FALSE(fatura.contains(QString::fromUtf8("Venda à Vista")));
    EXPECT_TRUE(r.NFRetornarBancoNome().startsWith("341 - BANCO DA PRACA")) << r.NFRetornarBancoNome().toStdString();
}

TEST_F(FaturaDaVenda, VendaAVistaContinuaAVista)
{
    Layout("2");
    // Both the operation and the payment table are the cash ones, and the text takes the place of
    // the instalments although layout 2 would list them.
    const auto n = Venda("1", "02");
    const auto segundo = Segundo(n);
    TqrNotaFiscalImpressao2& r = *segundo;
    EXPECT_EQ(r.qrlaFaturaPrint(), QString::fromUtf8(" Venda à Vista "));
}

} // namespace
