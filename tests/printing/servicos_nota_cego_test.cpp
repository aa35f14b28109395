// The service block of the pre-printed invoice: its memos as the preparation leaves them, line for line.
#include "BancoImpressao.h"
#include "printing/uNotaFiscalImpressao.h"
#include "printing/uNotaFiscalImpressaoInterno.h"
#include <gtest/gtest.h>

namespace servicos_nota_cego {

class ServicosNota : public BancoImpressao {
protected:
    void SetUp() override
    {
        BancoImpressao::SetUp();
        Empresa("NFCONTINUA = 'N', PRODUTOSPORNOTAFISCAL = 20, NFSERVICOPORNF = 10, NFE = 'N', NFSE = 'N', "
                "IMPRIMIRCOMPLPRODNF = 'N', VALORUNITARIONF = 1, INSC_MUN = '12345'");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP) values "
                "(1, '933', 'Serviço curto', '2')");
        Executa("insert into AFVC0901 (COD_OP, COD_NATUREZA, DESC_NATUREZA, TIPO_OP) values "
                "(2, '5933', 'Prestação de serviço', '2')");
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME, CIDADE, ESTADO) values ('00010', 'Maria', 'Curitiba', 'PR')");
        Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA, ENTRADA_SAIDA, "
                "TOTAL_DOC, TOTAL_PRODUTOS, MEIMPRESSO) values (123, '1', '01', '00010', 1, '2026-12-16', 'S', "
                "300, 300, 'N')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, UNIDADE_MEDIDA) values "
                "('S1', 'Instalação', '7', 'HR')");
        Executa("insert into ACEC1101 (CODIGO, DESCRICAO, COM_FAB_S_FS, UNIDADE_MEDIDA) values "
                "('S2', 'Manutenção', '7', 'HR')");
    }
    void TearDown() override
    {
        f.reset();
        BancoImpressao::TearDown();
    }
    void Servico(int seq, const QString& produto, double valor, double desconto)
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, SERIE, COD_CLI, COD_OP, MELOCAL, SEQUENCIA, CODIGOPRODUTO, "
                        "QUNATIDADEPRODUTO, VALOR_UNITARIOPRODUTO, VALOR_TOTAL_UNIT, DESCONTOPRODUTO, "
                        "ISSQN_ITEM, MEITCFOP) values (123, '1', '00010', 1, '01', %1, '%2', 1, %3, %3, %4, 5, 2)")
                    .arg(seq)
                    .arg(produto)
                    .arg(valor)
                    .arg(desconto));
    }
    // Prepared once; the memos as the last page left them.
    void Prepara(const QStringList& layout)
    {
        GravaLayout("ACINF.INI", layout);
        f = CriarNotaFiscalImpressao();
        f->AbrirDocumento("1", "000123", "01", "1", "00010");
        f->Preparar();
    }
    std::unique_ptr<TfmNotaFiscalImpressao> f;
};

TEST_F(ServicosNota, DescontoEmCincoCaracteresEISSZeradoNoCupom)
{
    Servico(1, "S1", 100, 100);
    Servico(2, "S2", 200, 12.5);
    struct Caso {
        const char* cupom;
        const char* iss;      // F(5) or F(0)
        const char* valIss;   // 5 % of 100,00 = 5,00 (of 200,00: 10,00), or F(0)
    } casos[] = {{"N", "5,00", "5,00"}, {"F", "0,00", "0,00"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cupom);
        Executa(QString("update AFVC0901 set OFCUPOMFISCAL = '%1' where COD_OP = 1").arg(c.cupom));
        Prepara(LayoutCompleto());
        // F(100) = "100,00" keeps its first 5 characters; F(12,5) = "12,50" right-aligned in 5
        const QStringList desconto = f->Memo("qrmeSrvDesconto");
        EXPECT_TRUE(desconto.contains("100,0")) << desconto.join("|").toStdString();
        EXPECT_TRUE(desconto.contains("12,50"));
        EXPECT_TRUE(f->Memo("qrmeSrvISS").contains(c.iss)) << f->Memo("qrmeSrvISS").join("|").toStdString();
        EXPECT_TRUE(f->Memo("qrmeSrvValISS").contains(c.valIss)) << f->Memo("qrmeSrvValISS").join("|").toStdString();
        EXPECT_TRUE(f->Memo("qrmeSrvIM").contains("12345"));
        f.reset();
    }
}

// The last item a service: the closing lines with values (the general discount's amount); with NF-e the Funrural
// line goes to the complementary information, on the flagged items' total or, with none flagged, on the products'.
TEST_F(ServicosNota, FechamentoComValoresEBaseDoFunrural)
{
    Executa("update ACEM1401 set DESCONTO_GERAL = 15, MEFUNRURAL = 6");
    Executa("update AFVC0901 set FUNRURAL = 2 where COD_OP = 1");
    Empresa("NFE = 'S'");
    Servico(1, "S1", 100, 0);
    Servico(2, "S2", 200, 0);
    struct Caso {
        const char* sinalizados;   // items with MEITFUNRURAL > 0
        const char* base;
    } casos[] = {{"0", "300,00"},      // none: TOTAL_PRODUTOS
                 {"1", "100,00"}};     // only S1: its 100,00
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sinalizados);
        Executa(QString("update ACEM14IT set MEITFUNRURAL = iif(SEQUENCIA <= %1, 1, 0)").arg(c.sinalizados));
        Prepara(LayoutCompleto());
        const QString desc = f->Memo("qrmeSrvDesc").join("|");
        EXPECT_TRUE(desc.contains("Desconto R$ 15,00")) << desc.toStdString();
        const QString info = f->Memo("qrdbInfoComplementares").join("|");
        EXPECT_TRUE(info.contains(QString::fromUtf8("Funrural: R$ 6,00  Alíq.: 2,00%  Base: R$ ") + c.base))
            << info.toStdString();
        f.reset();
    }
}

// The document's CFOP as the footer prints it: five digits "12.345", other lengths the first character, a
// point and the next three; a text that is no number unchanged.
TEST(CFOPDoRodape, PontoConformeOTamanho)
{
    const std::pair<const char*, const char*> casos[] = {
        {"51021", "51.021"}, {"5102", "5.102"}, {"933", "9.33"}, {"5.102", "5.102"}, {"ABC", "ABC"}};
    for (const auto& [codigo, impresso] : casos)
        EXPECT_EQ(nfimp::TextoCFOP(codigo), QString(impresso)) << codigo;
}

} // namespace servicos_nota_cego
