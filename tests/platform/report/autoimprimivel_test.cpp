// The self-viewing report file: viewer, pages and trailer, read back from the end.
#include "platform/report/Prepared.h"
#include "platform/report/SelfPrint.h"
#include "platform/report/XlsxBook.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(AutoImprimivel, VisualizadorPaginasETrailer)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("r.html");
    SaveSelfPrintFile("VVVVV", arquivo, "PPPPPPP");
    const QByteArray b = Le(arquivo);
    // 5 bytes of viewer, 7 of pages and a trailer of 10 make 22.
    ASSERT_EQ(b.size(), 22);
    // Offset 12 skips viewer and pages. The last four bytes of the trailer hold the viewer's
    // length, 5, lowest byte first; that is how the reader finds where the pages start.
    EXPECT_EQ(b.mid(12).toHex(' '), QByteArray("40 53 45 4c 46 00 05 00 00 00"));
    EXPECT_EQ(ReadSelfPrintFile(arquivo), QByteArray("PPPPPPP"));

    QFile sem(pasta.filePath("sem.html"));
    sem.open(QIODevice::WriteOnly);
    sem.write("<html></html>");
    sem.close();
    // The 13 bytes of this file are more than a trailer needs, so it is refused for its content
    // and not for being short.
    EXPECT_THROW(ReadSelfPrintFile(sem.fileName()), EReportError);
}

TEST(AutoImprimivel, RelatorioDeDuasPaginasNaoExecutaNada)
{
    PreparedReport r;
    r.Title = "Pedido 1.2";
    for (int i = 0; i < 2; ++i) {
        Page p;
        p.size = QSizeF(210, 297);
        PageItem t;
        t.type = PageItem::Type::Text;
        t.rect = QRectF(10, 10, 80, 6);
        // The first page carries markup characters, which must arrive escaped; the second has an
        // accent, which must arrive as UTF-8.
        t.text = i == 0 ? "<b>&" : "Segunda página";
        p.items.push_back(t);
        r.Pages.push_back(std::move(p));
    }
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("Pedido 1.2.html");
    SaveSelfPrintFile(SelfPrintViewer(), arquivo, SelfPrintPages(r));
    const QByteArray b = Le(arquivo);
    EXPECT_TRUE(b.startsWith(SelfPrintViewer()));
    EXPECT_TRUE(b.contains("Content-Security-Policy"));
    // Lower-cased first, so that a tag in capitals would be found too.
    EXPECT_FALSE(b.toLower().contains("<script"));
    EXPECT_TRUE(b.contains("&lt;b&gt;&amp;"));
    EXPECT_TRUE(b.contains(QString("Segunda página").toUtf8()));
    EXPECT_EQ(b.count("class=\"page\""), 2);
    EXPECT_TRUE(b.contains("<title>Pedido 1.2</title>"));
    const quint32 n = SelfPrintViewer().size();
    // Compares the length in the machine's own byte order, which equals the trailer's order on a
    // little-endian machine.
    EXPECT_EQ(b.right(4), QByteArray(reinterpret_cast<const char*>(&n), 4));
    EXPECT_EQ(ReadSelfPrintFile(arquivo), SelfPrintPages(r));
}

} // namespace
