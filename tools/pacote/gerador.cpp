// The package's build tool: the icon's PNG sizes from its SVG, and the guides' HTML from their Markdown, both
// through Qt (the SVG image plugin, QTextDocument).
//   gerador icone ICONE.svg TAMANHO SAIDA.png
//   gerador guia GUIA.md SAIDA.html    every picture the guide shows must exist beside the Markdown
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

namespace {

int Falha(const QString& texto)
{
    std::fprintf(stderr, "gerador: %s\n", qPrintable(texto));
    return 1;
}

int Icone(const QString& svg, int tamanho, const QString& saida)
{
    QImageReader leitor(svg);
    leitor.setScaledSize(QSize(tamanho, tamanho));
    const QImage imagem = leitor.read();
    if (imagem.isNull())
        return Falha(svg + ": " + leitor.errorString());
    QDir().mkpath(QFileInfo(saida).path());
    if (!imagem.save(saida, "PNG"))
        return Falha("não foi possível gravar " + saida);
    return 0;
}

int Guia(const QString& md, const QString& saida)
{
    QFile f(md);
    if (!f.open(QIODevice::ReadOnly))
        return Falha("não foi possível ler " + md);
    const QString texto = QString::fromUtf8(f.readAll());
    // a guide that names a picture nobody made is a broken guide
    static const QRegularExpression figura(R"(!\[[^\]]*\]\(([^)\s]+)\))");
    for (auto it = figura.globalMatch(texto); it.hasNext();) {
        const QString caminho = it.next().captured(1);
        if (!QFileInfo::exists(QFileInfo(md).dir().filePath(caminho)))
            return Falha(md + ": figura ausente " + caminho);
    }
    QTextDocument doc;
    doc.setMarkdown(texto);
    const QString titulo = texto.section('\n', 0, 0).remove(QRegularExpression("^#+\\s*"));
    doc.setMetaInformation(QTextDocument::DocumentTitle, titulo);
    QString html = doc.toHtml();
    // pictures as wide as the page allows, the guide in the reader's own language
    html.replace("<html>", "<html lang=\"pt-BR\">");
    html.replace("</head>", "<style>img { max-width: 100%; height: auto; }</style></head>");
    QDir().mkpath(QFileInfo(saida).path());
    QSaveFile out(saida);
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit())
        return Falha("não foi possível gravar " + saida);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 5 && a[1] == "icone")
        return Icone(a[2], a[3].toInt(), a[4]);
    if (a.size() == 4 && a[1] == "guia")
        return Guia(a[2], a[3]);
    return Falha("uso: gerador icone ICONE.svg TAMANHO SAIDA.png | gerador guia GUIA.md SAIDA.html");
}
