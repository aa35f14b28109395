#include "ImpressosLegiveis.h"
#include "platform/report/Export.h"
#include "platform/report/Prepared.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <utility>

namespace test {

namespace {

// Below these a text loses nothing a reader sees: a glyph's edge, the leading under the last line.
constexpr double kFolgaLargura = 0.25;        // mm
constexpr double kFolgaAltura = 0.4;          // of a line
constexpr double kFolgaMargem = 0.5;          // mm
constexpr double kSobreposicaoLargura = 0.3;  // mm
constexpr double kSobreposicaoAltura = 0.4;   // of the lower word
constexpr double kA4Largura = 210, kA4Altura = 297;
constexpr double kBordaDaFolha = 4;           // mm a printer leaves blank at each edge of the sheet

struct Palavra {
    int pagina = 0;
    QString texto;
    QRectF mm;
};

std::vector<Palavra> PalavrasDoPdf(const QString& pdf, QString& erro)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        erro = "pdftotext: " + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    std::vector<Palavra> palavras;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int pagina = 0;
    const double k = 25.4 / 72;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++pagina;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            Palavra w;
            w.pagina = pagina;
            w.mm = QRectF(QPointF(a.value("xMin").toDouble() * k, a.value("yMin").toDouble() * k),
                          QPointF(a.value("xMax").toDouble() * k, a.value("yMax").toDouble() * k));
            w.texto = xml.readElementText();
            palavras.push_back(std::move(w));
        }
    }
    return palavras;
}

QString Nome(const report::ReportObject& o) { return o.Name.isEmpty() ? report::ObjectKindName(o.Kind) : o.Name; }

QString Curto(const QString& texto)
{
    QString t = texto.simplified();
    return t.size() > 60 ? t.left(57) + "..." : t;
}

// Where a text item's lines are drawn: its box's top, as wide as its widest line, placed by its alignment (a text
// that does not clip runs past its box).
QRectF Extensao(const report::PageItem& it)
{
    if (it.type != report::PageItem::Type::Text)
        return it.rect;
    double largura = 0;
    const QStringList linhas = it.text.split('\n');
    for (const QString& l : linhas)
        largura = std::max(largura, report::TextWidthMm(l, it.font));
    const double altura = std::max(it.rect.height(), linhas.size() * report::LineHeightMm(it.font));
    double esquerda = it.rect.left();
    if (it.hAlign == report::HAlign::Right)
        esquerda = it.rect.right() - largura;
    else if (it.hAlign == report::HAlign::Center)
        esquerda = it.rect.center().x() - largura / 2;
    return QRectF(std::min(esquerda, it.rect.left()), it.rect.top(), std::max(largura, it.rect.width()) +
                  std::max(0.0, it.rect.left() - esquerda), altura);
}

// The text items of a page with where each draws.
struct ItemDesenhado {
    const report::PageItem* item;
    QRectF extensao;
};
std::vector<ItemDesenhado> ItensDeTexto(const report::Page& pagina)
{
    std::vector<ItemDesenhado> itens;
    for (const report::PageItem& it : pagina.items)
        if (it.type == report::PageItem::Type::Text || it.type == report::PageItem::Type::Html ||
            it.type == report::PageItem::Type::Bars)
            itens.push_back({&it, Extensao(it)});
    return itens;
}

// The object a word read back was printed by: among the texts that hold the word and draw where it lies, the one
// it covers most; else the box it covers most.
const report::PageItem* ItemDaPalavra(const std::vector<ItemDesenhado>& itens, const Palavra& w)
{
    const report::PageItem* melhor = nullptr;
    double area = -1;
    for (int passo = 0; passo < 2 && !melhor; ++passo)
        for (const ItemDesenhado& d : itens) {
            if (passo == 0 && (d.item->type != report::PageItem::Type::Text || !d.item->text.contains(w.texto)))
                continue;
            const QRectF i = (passo == 0 ? d.extensao : d.item->rect).intersected(w.mm);
            if (i.isEmpty())
                continue;
            const double a = i.width() * i.height();
            if (a > area) {
                area = a;
                melhor = d.item;
            }
        }
    return melhor;
}

// A word a clipped text prints outside its box is not on the paper (the PDF keeps it under the clip).
bool Visivel(const report::PageItem* it, const Palavra& w)
{
    return !it || !it->clip || it->rect.contains(w.mm.center());
}

QString Origem(const report::PageItem* it)
{
    if (!it)
        return "?";
    return it->objectName.isEmpty() ? it->bandName + "." + it->objectKind : it->objectName;
}

// Where a text item's words are drawn: its lines' width placed by its alignment, as tall as its lines.
QRectF TextoDesenhado(const report::PageItem& it)
{
    double largura = 0;
    const QStringList linhas = it.text.split('\n');
    for (const QString& l : linhas)
        largura = std::max(largura, report::TextWidthMm(l.trimmed(), it.font));
    largura = std::min(largura, it.rect.width());
    double esquerda = it.rect.left();
    if (it.hAlign == report::HAlign::Right)
        esquerda = it.rect.right() - largura;
    else if (it.hAlign == report::HAlign::Center)
        esquerda = it.rect.center().x() - largura / 2;
    return QRectF(esquerda, it.rect.top(), largura, std::min(it.rect.height(), linhas.size() * report::LineHeightMm(it.font)));
}

// A caption that announces a value after it: it ends with ":" or with a currency sign.
bool IntroduzValor(const QString& texto)
{
    const QString t = texto.trimmed();
    return !t.contains('\n') && t.size() > 1 && (t.endsWith(':') || t.endsWith(QStringLiteral("R$")));
}

// The forms printed on pre-printed sheets whose texts stand where the user's layout file puts them, by name: the two
// invoice layouts.
bool FormularioPreImpresso(const QString& nome)
{
    static const QStringList formularios = {"qrNotaFiscalImpressao", "qrNotaFiscalImpressao2"};
    return formularios.contains(nome);
}

} // namespace

struct VigiaImpressos::Registro {
    const report::Report* relatorio = nullptr;
    QString nome;
    report::PageSetup pagina;
    std::shared_ptr<report::PreparedReport> preparado;
    QStringList falhas;
    int textos = 0;
};

VigiaImpressos::VigiaImpressos(const QString& pasta) : pasta_(pasta)
{
    QDir().mkpath(pasta_);
    anterior_ = report::SetLayoutWatcher(this);
}

VigiaImpressos::~VigiaImpressos() { report::SetLayoutWatcher(anterior_); }

void VigiaImpressos::TextLaid(const report::TextLaidOut& t)
{
    size_t i = 0;
    while (i < emPreparo_.size() && emPreparo_[i] != t.report)
        ++i;
    if (i == emPreparo_.size()) {
        emPreparo_.push_back(t.report);
        pendentes_.emplace_back();
        textosEmPreparo_.push_back(0);
    }
    ++textosEmPreparo_[i];
    QStringList& falhas = pendentes_[i];
    const report::ReportObject& o = *t.object;
    const auto anota = [&](const QString& falha) {
        if (!falhas.contains(falha))
            falhas << falha;
    };
    if (t.clipped && !o.Truncate) {
        const double linha = report::LineHeightMm(o.Font);
        if (t.needed.width() > t.box.width() + kFolgaLargura ||
            t.needed.height() > t.box.height() + kFolgaAltura * linha)
            anota(QString("texto cortado na caixa (%1 x %2 mm, pede %3 x %4) | %5 «%6»")
                      .arg(t.box.width(), 0, 'f', 1)
                      .arg(t.box.height(), 0, 'f', 1)
                      .arg(t.needed.width(), 0, 'f', 1)
                      .arg(t.needed.height(), 0, 'f', 1)
                      .arg(Nome(o), Curto(t.text)));
    }
    // a code or a number wrapped inside its column reads as two
    {
        // each line given (a memo of one item per line) against the lines it printed in
        const QStringList dadas = t.source.split(QRegularExpression("\\r\\n|\\r|\\n"));
        const QStringList impressas = t.text.split('\n');
        static const QRegularExpression codigo("^\\S*[0-9]\\S*$");
        if (impressas.size() > dadas.size())
            for (const QString& l : dadas)
                if (l.trimmed().size() > 1 && codigo.match(l.trimmed()).hasMatch() && !impressas.contains(l)) {
                    anota(QString("código ou número quebrado na coluna (%1 mm) | %2 «%3»")
                              .arg(t.box.width(), 0, 'f', 1)
                              .arg(Nome(o), Curto(l)));
                    break;
                }
    }
    if (t.bound && !t.fieldRead)
        anota(QString("campo sem dados (%1.%2 fechado, vazio ou ausente) | %3")
                  .arg(o.DataSetName.isEmpty() ? t.band->Name : o.DataSetName, o.DataField, Nome(o)));
    else if (t.bound && t.fieldHasValue && t.text.trimmed().isEmpty() && !o.SuppressRepeated)
        anota(QString("campo com valor impresso vazio (%1) | %2").arg(o.DataField, Nome(o)));
}

void VigiaImpressos::Prepared(const report::Report& r, const report::PreparedReport& p)
{
    (void)p;
    auto reg = std::make_unique<Registro>();
    reg->relatorio = &r;
    reg->nome = r.Name.isEmpty() ? r.Title : r.Name;
    reg->pagina = r.Page;
    reg->preparado = r.SharedPrepared();
    for (size_t i = 0; i < emPreparo_.size(); ++i)
        if (emPreparo_[i] == &r) {
            reg->falhas = pendentes_[i];
            reg->textos = textosEmPreparo_[i];
            emPreparo_.erase(emPreparo_.begin() + long(i));
            pendentes_.erase(pendentes_.begin() + long(i));
            textosEmPreparo_.erase(textosEmPreparo_.begin() + long(i));
            break;
        }
    // prepared again (counted, then printed): the last preparation stands for the print
    for (auto& antes : registros_)
        if (antes->relatorio == &r && antes->nome == reg->nome) {
            antes = std::move(reg);
            return;
        }
    registros_.push_back(std::move(reg));
}

void VigiaImpressos::Esquece() { registros_.clear(); }

QStringList VigiaImpressos::Preparados() const
{
    QStringList nomes;
    for (const auto& r : registros_)
        nomes << r->nome;
    return nomes;
}

std::vector<Impresso> VigiaImpressos::Verifica()
{
    std::vector<Impresso> impressos;
    for (const auto& reg : registros_) {
        Impresso imp;
        imp.nome = reg->nome;
        imp.falhas = reg->falhas;
        imp.textos = reg->textos;
        const report::PreparedReport& preparado = *reg->preparado;
        imp.paginas = preparado.PageCount();
        imp.pdf = QDir(pasta_).filePath(QString("%1-%2.pdf").arg(++contador_, 3, 10, QChar('0')).arg(imp.nome));
        try {
            report::ExportPdf(preparado, imp.pdf);
        } catch (const std::exception& e) {
            imp.falhas << QString("não gravou o PDF | %1").arg(QString::fromUtf8(e.what()));
            impressos.push_back(std::move(imp));
            continue;
        }
        QString erro;
        const std::vector<Palavra> palavras = PalavrasDoPdf(imp.pdf, erro);
        if (!erro.isEmpty())
            imp.falhas << erro;
        // past the margins: one line per object
        QStringList foraDaMargem;
        std::map<int, std::vector<std::pair<const Palavra*, const report::PageItem*>>> porPagina;
        std::map<int, std::vector<ItemDesenhado>> itensPorPagina;
        for (const Palavra& w : palavras) {
            if (w.pagina < 1 || w.pagina > int(preparado.Pages.size()))
                continue;
            const report::Page& pg = preparado.Pages[size_t(w.pagina - 1)];
            if (!itensPorPagina.count(w.pagina))
                itensPorPagina[w.pagina] = ItensDeTexto(pg);
            const report::PageItem* item = ItemDaPalavra(itensPorPagina[w.pagina], w);
            if (!Visivel(item, w))
                continue;
            porPagina[w.pagina].push_back({&w, item});
            const report::PageSetup& m = reg->pagina;
            // a page set to Letter prints on the A4 sheets of a Brazilian office too: its width counts up to A4's
            const double largura = std::min(pg.size.width(), pg.size.width() > pg.size.height() ? kA4Altura : kA4Largura);
            const QRectF util(QPointF(m.LeftMargin - kFolgaMargem, m.TopMargin - kFolgaMargem),
                              QPointF(largura - m.RightMargin + kFolgaMargem,
                                      pg.size.height() - m.BottomMargin + kFolgaMargem));
            if (util.contains(w.mm))
                continue;
            const QString origem = Origem(item);
            const QString lado = w.mm.right() > util.right()    ? "direita"
                                 : w.mm.left() < util.left()    ? "esquerda"
                                 : w.mm.bottom() > util.bottom() ? "embaixo"
                                                                 : "em cima";
            const QString falha = QString("além da margem (%1, página de %2 x %3 mm%7) | %4 «%5» em %6 mm")
                                      .arg(lado)
                                      .arg(pg.size.width(), 0, 'f', 1)
                                      .arg(pg.size.height(), 0, 'f', 1)
                                      .arg(origem, w.texto)
                                      .arg(lado == "direita" ? w.mm.right() : lado == "esquerda" ? w.mm.left()
                                                             : lado == "embaixo" ? w.mm.bottom() : w.mm.top(),
                                           0, 'f', 1)
                                      .arg(largura < pg.size.width() ? ", impressa em A4" : "");
            if (!foraDaMargem.contains(origem)) {
                foraDaMargem << origem;
                imp.falhas << falha;
            }
        }
        // near the sheet's edge, where a printer does not print: one line per object, unless the form prints on
        // a pre-printed sheet whose layout puts it there
        {
            // a pre-printed form's columns start where its boxes do, at either side: only its top and bottom count
            const bool preImpresso = FormularioPreImpresso(imp.nome);
            QStringList naBorda;
            for (const auto& [pagina, lista] : porPagina) {
                const QSizeF folha = preparado.Pages[size_t(pagina - 1)].size;
                for (const auto& [w, item] : lista) {
                    const QString origem = Origem(item);
                    if (naBorda.contains(origem))
                        continue;
                    const double lados = preImpresso ? kBordaDaFolha : std::min(w->mm.left(), folha.width() - w->mm.right());
                    const double d = std::min({lados, w->mm.top(), folha.height() - w->mm.bottom()});
                    if (d >= kBordaDaFolha - 0.05)
                        continue;
                    naBorda << origem;
                    imp.falhas << QString("a menos de %1 mm da borda da folha (página %2, %3 mm) | %4 «%5»")
                                      .arg(kBordaDaFolha, 0, 'f', 0)
                                      .arg(pagina)
                                      .arg(d, 0, 'f', 1)
                                      .arg(origem, w->texto);
                }
            }
        }
        // a caption that introduces a value ("Total: R$", "Operação:") has one beside it or under it
        for (size_t n = 0; n < preparado.Pages.size(); ++n) {
            const std::vector<ItemDesenhado> itens = ItensDeTexto(preparado.Pages[n]);
            for (const ItemDesenhado& legenda : itens) {
                if (legenda.item->type != report::PageItem::Type::Text || !IntroduzValor(legenda.item->text))
                    continue;
                const QRectF l = TextoDesenhado(*legenda.item);
                bool temValor = false;
                for (const ItemDesenhado& outro : itens) {
                    if (outro.item == legenda.item || outro.item->text.trimmed().isEmpty())
                        continue;
                    const QRectF v = TextoDesenhado(*outro.item);
                    const bool aoLado = v.left() >= l.right() - 1 &&
                                        std::min(v.bottom(), l.bottom()) - std::max(v.top(), l.top()) >
                                            0.4 * std::min(v.height(), l.height());
                    const bool abaixo = v.top() >= l.bottom() - 0.5 && v.top() - l.bottom() <= 6 &&
                                        v.left() < l.right() && v.right() > l.left();
                    if (aoLado || abaixo) {
                        temValor = true;
                        break;
                    }
                }
                if (!temValor)
                    imp.falhas << QString("legenda sem valor (página %1) | %2 «%3»")
                                      .arg(n + 1)
                                      .arg(Origem(legenda.item), legenda.item->text.simplified());
            }
        }
        // overlapping words of two objects: one line per pair of objects
        std::map<std::pair<QString, QString>, int> pares;
        for (auto& [pagina, lista] : porPagina) {
            std::sort(lista.begin(), lista.end(),
                      [](const auto& a, const auto& b) { return a.first->mm.left() < b.first->mm.left(); });
            for (size_t i = 0; i < lista.size(); ++i)
                for (size_t j = i + 1; j < lista.size() && lista[j].first->mm.left() < lista[i].first->mm.right(); ++j) {
                    const QRectF a = lista[i].first->mm, b = lista[j].first->mm;
                    const QRectF comum = a.intersected(b);
                    if (comum.width() <= kSobreposicaoLargura ||
                        comum.height() <= kSobreposicaoAltura * std::min(a.height(), b.height()))
                        continue;
                    const report::PageItem* ia = lista[i].second;
                    const report::PageItem* ib = lista[j].second;
                    if (ia && ia == ib)
                        continue;   // one text over itself (a justified line)
                    const QString na = Origem(ia), nb = Origem(ib);
                    const std::pair<QString, QString> chave = na < nb ? std::make_pair(na, nb) : std::make_pair(nb, na);
                    if (pares[chave]++ == 0)
                        imp.falhas << QString("textos sobrepostos (página %1) | %2 «%3» sobre %4 «%5»")
                                          .arg(pagina)
                                          .arg(na, lista[i].first->texto, nb, lista[j].first->texto);
                }
        }
        impressos.push_back(std::move(imp));
    }
    registros_.clear();
    return impressos;
}

QString Falhas(const std::vector<Impresso>& impressos)
{
    QStringList linhas;
    for (const Impresso& i : impressos)
        for (const QString& f : i.falhas)
            linhas << i.nome + ": " + f;
    return linhas.join('\n');
}

} // namespace test
