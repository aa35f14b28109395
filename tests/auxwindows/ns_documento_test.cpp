// The serial numbers of a document's items, printed: only items of products that carry numbers (and not of a
// closed collection), the numbers of each joined on one line, and the totals.
#include "BancoJanelas.h"
#include "auxwindows/uProdutoNFComp.h"
#include "platform/siblings/Siblings.h"

namespace {

// Seeds a client, four products and the items of a document, then checks what the serial-number
// listing prints from them. Item adds lines to any document, while Numero ties each serial to
// document 000123 only. One case calls the listing through siblings::Call and reads the preview's
// texts; the other calls it directly and expects a refusal.
class NSDocumento : public BancoJanelas {
protected:
    void LinhasDeTodoCaso() override
    {
        Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00001', 'CLIENTE UM')");
        // The second half of each pair goes into PRGERANS. P1 (S) and P3 (O) are listed, P2 (N) is
        // not, and P4 (S) is left out only because of its item's "colecao fechada" note.
        for (const char* p : {"P1:S", "P2:N", "P3:O", "P4:S"}) {
            const QStringList c = QString(p).split(':');
            Executa(QString("insert into ACEC1101 (CODIGO, DESCRICAO, PRGERANS) values ('%1', 'PRODUTO %1', '%2')")
                        .arg(c[0], c[1]));
        }
    }
    void Item(int documento, int sequencia, const char* produto, const char* observacao = "")
    {
        Executa(QString("insert into ACEM14IT (DOCUMENTO, COD_CLI, COD_OP, SERIE, SEQUENCIA, MELOCAL, CODIGOPRODUTO, "
                        "OBSERVACAO_PRODUTO) values (%1, '00001', '05102', '01', %2, '01', '%3', '%4')")
                    .arg(documento)
                    .arg(sequencia)
                    .arg(produto, observacao));
    }
    void Numero(const char* numero, const char* produto)
    {
        // The placeholders run product first, number second, the reverse of this method's
        // parameters.
        Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, MEDOCUMENTO, MESERIE, MELOCAL, OFCODIGO, "
                        "CLCODIGO) values (gen_id(GEN_NSCODIGO, 1), '%1', '%2', '000123', '01', '01', '05102', '00001')")
                    .arg(produto, numero));
    }
};

TEST_F(NSDocumento, ListaOsNumerosDosItensQueOsTem)
{
    Item(123, 1, "P1");
    Item(123, 2, "P2");
    Item(123, 3, "P3");
    Item(123, 4, "P4", "colecao fechada");
    for (const char* n : {"A1", "A2", "A3"})
        Numero(n, "P1");
    bool listado = false;
    const QStringList textos = TextosDoVisualizador([&] {
        // The item rows hold the document as the integer 123, but the call takes it as six-digit
        // text.
        QVariantList a{"000123", "01", "01", "05102", "00001", ""};
        listado = siblings::Call("Mor3Out70", "NSDocumentoListagem", a).toBool();
    });
    EXPECT_TRUE(listado);
    EXPECT_TRUE(textos.contains("Listagem de Nº de Série por Documento"));
    EXPECT_TRUE(textos.contains("NS: A1 / A2 / A3"));
    EXPECT_TRUE(textos.contains("P1"));
    // P3 has no serial stored, yet it is listed and counts towards the two items.
    EXPECT_TRUE(textos.contains("P3"));
    EXPECT_FALSE(textos.contains("P2"));
    EXPECT_FALSE(textos.contains("P4"));
    // Each total is the text right after its label. value() gives an empty string past the end, so
    // a missing total fails the comparison instead of reading out of range.
    const int itens = textos.indexOf("Itens Listados:");
    ASSERT_GE(itens, 0);
    EXPECT_EQ(textos.value(itens + 1), "2");
    const int ns = textos.indexOf("Números de Série Listados:");
    ASSERT_GE(ns, 0);
    EXPECT_EQ(textos.value(ns + 1), "3");
    EXPECT_TRUE(QFile::exists(pasta.filePath("qrProdutoNSComprovante.pdf")));
}

TEST_F(NSDocumento, DocumentoSemNumerosNaoAbreAListagem)
{
    Item(124, 1, "P2");
    EXPECT_FALSE(NSDocumentoListagem("000124", "01", "01", "05102", "00001", ""));
    EXPECT_EQ(tela->LastMessage(), "Item não possui número de série");
}

} // namespace
