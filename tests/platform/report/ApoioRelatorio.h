#pragma once
// What the report tests share: a temporary folder, memory tables, and the poppler tools that read a PDF back.
#include "platform/db/MemTable.h"
#include "platform/os/Settings.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <vector>
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QVariantList>

namespace apoio {

// Runs a program and returns its standard output (a test failure when it fails).
inline QByteArray Roda(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(program, args);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

struct InfoPdf { int pages = 0; double width = 0, height = 0; };   // points
inline InfoPdf Info(const QString& pdf)
{
    InfoPdf i;
    for (const QString& l : QString::fromUtf8(Roda("pdfinfo", {pdf})).split('\n')) {
        if (l.startsWith("Pages:")) i.pages = l.mid(6).trimmed().toInt();
        if (l.startsWith("Page size:")) {
            const QStringList w = l.mid(10).simplified().split(' ');
            i.width = w.value(0).toDouble();
            i.height = w.value(2).toDouble();
        }
    }
    return i;
}
inline QString Texto(const QString& pdf, int page = 0)
{
    QStringList args{"-layout"};
    if (page > 0) args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return QString::fromUtf8(Roda("pdftotext", args << pdf << "-"));
}

// A word of pdftotext -bbox, in mm from the page's corner.
struct Palavra { int page; QString text; QRectF mm; };
inline std::vector<Palavra> Palavras(const QString& pdf)
{
    const QByteArray xml = Roda("pdftotext", {"-bbox", pdf, "-"});
    pugi::xml_document doc;
    doc.load_buffer(xml.constData(), size_t(xml.size()));
    std::vector<Palavra> out;
    int page = 0;
    for (auto p : doc.select_nodes("//page")) {
        ++page;
        for (auto w : p.node().select_nodes(".//word")) {
            const auto n = w.node();
            const double k = 25.4 / 72;
            out.push_back({page, QString::fromUtf8(n.child_value()),
                           QRectF(QPointF(n.attribute("xMin").as_double() * k, n.attribute("yMin").as_double() * k),
                                  QPointF(n.attribute("xMax").as_double() * k, n.attribute("yMax").as_double() * k))});
        }
    }
    return out;
}
inline const Palavra* Acha(const std::vector<Palavra>& ws, const QString& text, int page = 0)
{
    for (const auto& w : ws)
        if (w.text == text && (page == 0 || w.page == page)) return &w;
    return nullptr;
}

// Leaves the PNG pages of a PDF under the build folder for a person to look at.
inline void GuardaPaginas(const QString& pdf, const QString& nome)
{
    const QString dir = qEnvironmentVariable("MOR3_BUILD_DIR", QDir::tempPath()) + "/report_pages";
    QDir().mkpath(dir);
    Roda("pdftoppm", {"-png", "-r", "96", pdf, dir + "/" + nome});
    QFile::remove(dir + "/" + nome + ".pdf");
    QFile::copy(pdf, dir + "/" + nome + ".pdf");
}

// A memory table with the fields given ("NOME:S", "VALOR:F", "QTD:I", "DATA:D") and rows of values.
inline std::unique_ptr<db::MemTable> Tabela(const QString& name, const QStringList& fields,
                                            const QList<QVariantList>& rows)
{
    auto t = std::make_unique<db::MemTable>(name);
    for (const QString& f : fields) {
        const QStringList p = f.split(':');
        const QString k = p.value(1, "S");
        t->AddField(p[0], k == "F" ? db::FieldType::ftFloat : k == "I" ? db::FieldType::ftInteger
                          : k == "D" ? db::FieldType::ftDateTime : db::FieldType::ftString, k == "S" ? 200 : 0);
    }
    t->CreateDataSet();
    for (const auto& r : rows) {
        t->Append();
        for (int i = 0; i < r.size(); ++i) t->Fields(i).SetValue(r[i]);
        t->Post();
    }
    t->First();
    return t;
}

// A fixture with its own folder; Pdf() prepares a report, writes it and keeps its pages as PNG.
class RelatorioTeste : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RelatorioTeste() { os::SetSettingsFolder(dir.path()); }     // settings of the test's own
    ~RelatorioTeste() override { os::SetSettingsFolder({}); }
    QString Caminho(const QString& nome) const { return dir.filePath(nome); }
    QString Pdf(report::Report& r, const QString& nome)
    {
        r.Prepare();
        const QString path = Caminho(nome + ".pdf");
        report::ExportPdf(r.Prepared(), path);
        GuardaPaginas(path, nome);
        return path;
    }
};

} // namespace apoio
