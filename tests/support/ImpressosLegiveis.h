#pragma once
// Whether a print is readable, as a clerk holding the paper would judge it. While it lives, a watcher sees every
// report the engine prepares (report::SetLayoutWatcher): each text as it was laid out in its box, and each report
// once prepared. Checked, each print is written to PDF and read back (pdftotext -bbox): no two texts overlap,
// nothing lies past the paper's margins nor within 4 mm of the sheet's edge (a pre-printed form aside), no text is cut
// inside its box unless its object truncates on purpose, no code or number wraps inside its column, every caption that
// announces a value (": ", "R$") has one beside it or under it, and no data text prints empty while its field holds a
// value (nor reads a dataset that is closed or has no row).
#include "platform/report/Report.h"
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace test {

// One print as the checks saw it.
struct Impresso {
    QString nome;            // the report's name
    QString pdf;             // the file it was read back from
    int paginas = 0;
    int textos = 0;          // texts checked (each text laid out, each word read back)
    QStringList falhas;      // "<what> | <object> «text»", one per fault
};

class VigiaImpressos : public report::LayoutWatcher {
public:
    // The PDFs go to `pasta`.
    explicit VigiaImpressos(const QString& pasta);
    ~VigiaImpressos() override;
    VigiaImpressos(const VigiaImpressos&) = delete;
    VigiaImpressos& operator=(const VigiaImpressos&) = delete;

    // The reports prepared since the last call, each checked; a report prepared again (previewed, then printed)
    // counts once, as last prepared.
    std::vector<Impresso> Verifica();
    // Forgets what was prepared so far, unchecked.
    void Esquece();
    // The names of the reports prepared since the last Verifica, in order.
    QStringList Preparados() const;

    void TextLaid(const report::TextLaidOut& t) override;
    void Prepared(const report::Report& r, const report::PreparedReport& p) override;

private:
    struct Registro;
    QString pasta_;
    std::vector<std::unique_ptr<Registro>> registros_;
    std::vector<QStringList> pendentes_;      // what each report being prepared showed so far, by report
    std::vector<const report::Report*> emPreparo_;
    std::vector<int> textosEmPreparo_;
    report::LayoutWatcher* anterior_ = nullptr;
    int contador_ = 0;
};

// A print's faults as one text for a test's message: "<print>: <fault>" per line.
QString Falhas(const std::vector<Impresso>& impressos);

} // namespace test
