// A form with a grid and bound controls, saved as build/ui-grid.png for a person to look at; the picture
// holds the whole window and a row the cell-colour hook paints.
#include "support/TextoNoTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StatusPanels.h"
#include <QColor>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QFormLayout>
#include <QTest>
#include <gtest/gtest.h>
#include <QColor>
#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QRgb>

namespace {

TEST(Screenshot, FormWithAGrid)
{
    db::MemTable quItens("quItens");
    // AddField returns the new field by reference, so its display settings are set in the same
    // statement.
    quItens.AddField("CODIGO", db::FieldType::ftString, 10).DisplayLabel = "Código";
    quItens.AddField("DESCRICAO", db::FieldType::ftString, 40).DisplayLabel = "Descrição";
    quItens.AddField("QUANTIDADE", db::FieldType::ftFloat).DisplayFormat = ",0.000";
    quItens.AddField("VALOR", db::FieldType::ftFloat).DisplayFormat = ",0.00";
    quItens.AddField("ENTREGUE", db::FieldType::ftString, 1);
    quItens.AddField("DATA", db::FieldType::ftDate).DisplayFormat = "dd/mm/yy";
    quItens.CreateDataSet();
    const struct { const char* codigo; const char* descricao; double qtde; double valor; const char* entregue; int dia; }
        rows[] = {{"000123", "Parafuso sextavado 1/4\"", 120, 0.35, "S", 2},
                  {"000456", "Porca autotravante M6", 80, 0.22, "N", 5},
                  {"001789", "Arruela lisa 6 mm", 300, 0.05, "S", 9},
                  {"002001", "Chave combinada 10 mm", 2, 38.9, "N", 12},
                  {"002002", "Alicate universal 8\"", 1, 54.75, "S", 15}};
    for (const auto& r : rows) {
        quItens.Append();
        quItens.FieldByName("CODIGO").SetAsString(r.codigo);
        quItens.FieldByName("DESCRICAO").SetAsString(r.descricao);
        quItens.FieldByName("QUANTIDADE").SetAsFloat(r.qtde);
        quItens.FieldByName("VALOR").SetAsFloat(r.valor);
        quItens.FieldByName("ENTREGUE").SetAsString(r.entregue);
        quItens.FieldByName("DATA").SetAsDate(QDate(2026, 12, r.dia));
        quItens.Post();
    }
    // Moves to the second row, "000456", so the bound controls show a record that is not the
    // first. That row is undelivered and may be drawn as selected; "002001" is the other
    // undelivered one and keeps the hook's colour.
    quItens.First();
    quItens.Next();

    ui::Form form("fmPendenciaPedido");
    form.setWindowTitle("Pendência do Pedido");
    auto* fields = new QFormLayout;
    // These controls and the grid share quItens, so they show its current row without further
    // wiring.
    fields->addRow("Descrição:", new ui::DBEdit(&quItens, "DESCRICAO", &form));
    fields->addRow("Data:", new ui::DBDateEdit(&quItens, "DATA", &form));
    fields->addRow("Valor:", new ui::DBNumberEdit(&quItens, "VALOR", &form));
    fields->addRow("", new ui::DBCheckBox(&quItens, "ENTREGUE", "Entregue", &form));
    form.ClientLayout()->addLayout(fields);
    auto* dbgdItens = new ui::DBGrid(&quItens, &form);
    dbgdItens->AddColumn("CODIGO", "Produto", 70);
    dbgdItens->AddColumn("DESCRICAO", "Descrição", 220);
    dbgdItens->AddColumn("QUANTIDADE", "Qtde", 70);
    dbgdItens->AddColumn("VALOR", "Valor", 70);
    dbgdItens->AddColumn("ENTREGUE", "Entregue", 70).PickList = QStringList{"S - Sim", "N - Não"};
    // The hook ignores the row number and reads the dataset, so it counts on quItens standing on
    // the row being drawn. The reference holds because quItens is declared before the form and
    // outlives it.
    dbgdItens->OnCellColor = [&](int, ui::GridColumn&, ui::CellStyle& style) {
        if (quItens.FieldByName("ENTREGUE").AsString() == "N")
            style.Background = QColor(255, 230, 230);
    };
    // The stretch of 1 gives the grid the height left over by the fields.
    form.Add(dbgdItens, 1);
    form.AddButton("&Gerar Pedido");
    form.AddButton("&Fechar", ui::mrCancel);
    form.StatusBar()->AddPanel(160, "Registros: 5");
    form.StatusBar()->AddPanel(200, "F8 - Excluir item");
    form.resize(640, 420);
    form.Show();
    // Runs the event loop for a moment, so layout and painting are done before the picture is
    // taken.
    QTest::qWait(50);

    // Without the variable the picture goes to the system's temporary folder.
    const QString folder = qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath());
    const QString file = folder + "/ui-grid.png";
    const QImage picture = form.grab().toImage();
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
    // the picture is the whole window, and a row not delivered (one at least: the current row may show the
    // selection instead) carries the hook's background across its columns
    EXPECT_EQ(picture.size(), form.size() * picture.devicePixelRatio());
    // The size is compared in device pixels: at a ratio of 2, a form of 640 by 420 gives a picture
    // of 1280 by 840.
    const QRgb pink = QColor(255, 230, 230).rgb();
    int pinkPixels = 0;
    // Counts the pixels of exactly the hook's colour. The mask drops the alpha byte, so only red,
    // green and blue are compared.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            pinkPixels += (picture.pixel(x, y) & 0xffffff) == (pink & 0xffffff);
    const int rowHeight = dbgdItens->verticalHeader()->defaultSectionSize();
    // The columns add up to 70 + 220 + 70 + 70 + 70 = 500 pixels. Asking for 300 per line, on four
    // lines fewer than the row has, leaves room for text and grid lines: with rows of 24 the limit
    // is 300 * 20 = 6000 out of 12000.
    EXPECT_GT(pinkPixels, 300 * (rowHeight - 4)) << "a row of five columns painted";
}

} // namespace
