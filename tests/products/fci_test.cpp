// The FCI file: the records of a product with foreign components, the imported parcel and content, the
// file per product in the program folder's "FCI" and the final notice of the generation.
#include "BancoProdutos.h"
#include "platform/db/Query.h"
#include "platform/ui/Edits.h"
#include "products/uPesquisaProdutos.h"
#include "shared/uGlobal.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// Checks the FCI records of a product, the file written from them and the generation started from
// the search window. The fixture stores a company with accents and punctuation, a kit with foreign
// components, a kit with none and a product without composition. Each component's origin code
// decides whether its value enters the imported parcel.
class FCI : public BancoProdutos {
protected:
    void SetUp() override
    {
        BancoProdutos::SetUp();
        Empresa("CICCGC = '12.345.678/0001-90', NOME = 'INDÚSTRIA ÁGUA', INSC_EST = '123.456', ENDERECO = 'RUA SÃO JOÃO', "
                "CEP = '01000-000', CIDADE = 'SÃO PAULO', ESTADO = 'SP'");
        const char* const produtos[] = {
            "('KIT1', 'KIT IMPORTADO', '8501.10', '789', 'UN', 100, null)",
            "('KIT2', 'KIT NACIONAL', '8501.20', null, 'UN', 50, null)",
            "('P3', 'AVULSO', null, null, 'UN', 10, null)",
            "('C1', 'MOTOR', null, null, 'UN', 0, '1')",
            "('C2', 'CABO', null, null, 'UN', 0, '6')",
            "('C3', 'CAIXA', null, null, 'UN', 0, '0')",
        };
        for (const char* p : produtos)
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, CLASSIFICACAO_FISCAL, OUTRO_CODIGO, UNIDADE_MEDIDA, "
                            "PCO_VENDA, PRORIGEMFISCAL) values ") + p);
        // Only C1 (origin 1) and C2 (origin 6) count for KIT1: 10 x 2 + 5 x 1 = 25. C3 has origin
        // 0, so its 99 stays out.
        const char* const composicao[] = {"('KIT1', 1, 'C1', 10, 2)", "('KIT1', 2, 'C2', 5, 1)", "('KIT1', 3, 'C3', 99, 1)",
                                          "('KIT2', 1, 'C3', 7, 1)"};
        // The replace appends the last column, CMGENERICO, to each tuple; it relies on the closing
        // parenthesis appearing once per string.
        for (const char* c : composicao)
            Executa(QString("insert into AGPC03CM (PRCODIGO, CMSEQUENCIA, CMCODIGO, CMVALOR, CMQUANTIDADE, CMGENERICO) "
                            "values ") + QString(c).replace(")", ", 'N')"));
    }
    static int Arquivos() { return QDir(PastaFCI()).entryList(QDir::Files).size(); }
};

TEST_F(FCI, RegistrosDoProdutoComComponentesEstrangeiros)
{
    // Accents are dropped from the company data and the CNPJ keeps only digits. The closing
    // records count themselves: 4 lines in block 0, 3 in block 5, 5 in block 9 up to 9990, and 13
    // with 9999. The content is 25 of 100, so 25.
    const QStringList esperado = {
        "0000|12345678000190|INDUSTRIA AGUA|1.0",
        "0001|Texto em caracteres UTF-8: (dígrafo BR)'ção',(dígrafo espanhol-enhe)'ñ',(trema)'Ü',(ordinais)'ªº',"
        "(ligamento s+z alemão)'ß'.",
        "0010|12345678000190|INDUSTRIA AGUA|123.456|RUA SAO JOAO|01000-000|SAO PAULO|SP",
        "0990|4",
        "5001",
        "5020|KIT IMPORTADO|8501.10|KIT1|789|UN|100|25|25",
        "5990|3",
        "9001",
        "9900|0000|1",
        "9900|0010|1",
        "9900|5020|1",
        "9990|5",
        "9999|13",
    };
    EXPECT_EQ(LinhasFCI("KIT1"), esperado);
    // An empty list stands for nothing to declare: KIT2 has only a component of origin 0 and P3
    // has no components.
    EXPECT_TRUE(LinhasFCI("KIT2").isEmpty());
    EXPECT_TRUE(LinhasFCI("P3").isEmpty());

    const QString a = GerarFCI("KIT1"), b = GerarFCI("KIT1");
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b) << "two files of one second both survive";
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith("12345678000190_"));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every record ends in CR LF, the last one included.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), esperado.join("\r\n") + "\r\n");
    EXPECT_TRUE(QFile::exists(b));
}

TEST_F(FCI, SaidaZeroDaConteudoZero)
{
    Executa("update ACEC1101 set PCO_VENDA = 0 where CODIGO = 'KIT1'");
    // Record 5 is the 5020 line. With a price of 0 the share 25 / 0 cannot be divided, so the
    // content is given as 0,00.
    EXPECT_TRUE(LinhasFCI("KIT1").value(5).endsWith("|0|25|0,00"));
}

TEST_F(FCI, GeracaoDoResultadoEscreveUmArquivoEAvisaAPasta)
{
    for (const char* busca : {"KIT", "AVULSO"}) {
        // The search window is modal and blocks the caller, so its steps are queued first and run
        // inside its event loop; setting the modal result lets the call return.
        QTimer::singleShot(0, [busca] {
            TfmPesquisaProdutos& f = *fmPesquisaProdutos;
            f.findChild<ui::MaskEdit*>("edDescricao")->SetText(busca);
            f.bbPesquisaClick();
            f.miGerarFCIClick();
            f.SetModalResult(ui::mrCancel);
        });
        QStringList codigos;
        SelecionaMultiplosProdutos(codigos);
    }
    // "KIT" finds both kits but only KIT1 has foreign components; "AVULSO" finds P3, which gives
    // no file.
    EXPECT_EQ(Arquivos(), 1);
    int avisos = 0;
    for (const auto& m : tela->History())
        avisos += m.text == "Os arquivos se encontram em " + PastaFCI() ? 1 : 0;
    EXPECT_EQ(avisos, 1) << "the search without foreign components shows no notice";
}

} // namespace
