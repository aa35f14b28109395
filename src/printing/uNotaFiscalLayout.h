#pragma once
// The invoice layout file: 371 positional lines (positions in mm, flags, options, texts, the printer and the
// font) shared by the layout editor and the invoice reports. The line table below is the one place that says
// which line holds what; readers and the writer take their line numbers from it.
#include <QString>
#include <QStringList>
#include <vector>

enum class TipoLinha { mm, Flag10, Verdade, Opcao, Texto, Inteiro, Nome };

struct LinhaLayout {
    int linha;
    const char* controle;                 // the editor's control ("" for line 128, the printer the window keeps)
    TipoLinha tipo;
    std::vector<const char*> opcoes;      // option lines: the texts the readers compare, in the editor's order
    const char* significado;
};

constexpr int kLinhasLayoutNotaFiscal = 371;
constexpr int kLinhaImpressoraLayout = 128;
constexpr int kLinhaContadorLayout = 246;
constexpr int kLinhaArquivoContadorLayout = 247;

// The 371 lines, in file order.
const std::vector<LinhaLayout>& LinhasLayoutNotaFiscal();
// The line an editor control shows; -1 for a name not in the table.
int LinhaLayoutDoControle(const QString& controle);
// The captions of the instalment print modes of line 205, index 0 (empty) to 33.
const QStringList& ModosImpressaoFatura();

// The lines of a layout file (CR, LF or CR LF; UTF-8 when the bytes are valid UTF-8, else Windows-1252).
// A missing or unreadable file raises.
QStringList LerLayoutNotaFiscal(const QString& caminho);
// Exactly these lines, each ended by CR LF, in Windows-1252; the old file stays whole when the write fails,
// which raises.
void GravarLayoutNotaFiscal(const QString& caminho, const QStringList& linhas);

// Values of a layout file as every reader takes them. A line past the end raises; so does a value that is
// not of the kind asked for (the message names the line).
class LayoutNotaFiscal {
public:
    LayoutNotaFiscal() = default;
    explicit LayoutNotaFiscal(QStringList linhas) : linhas_(std::move(linhas)) {}
    static LayoutNotaFiscal Ler(const QString& caminho) { return LayoutNotaFiscal(LerLayoutNotaFiscal(caminho)); }

    const QStringList& Linhas() const { return linhas_; }
    int Quantidade() const { return int(linhas_.size()); }
    bool Existe(int linha) const { return linha >= 0 && linha < linhas_.size(); }
    QString Texto(int linha) const;
    // A decimal number with "," or "." as separator, whatever the station's setting.
    double Numero(int linha) const;
    int Inteiro(int linha) const;
    bool Flag10(int linha) const;            // "1"
    bool Verdade(int linha) const;           // "True", "False", or an integer where 0 is false
    bool Opcao(int linha, const QString& opcao) const;   // compared exactly, case and blanks included

private:
    QStringList linhas_;
};

// What a missing line is called in the layout's errors: "Falta a linha 36 do layout (o arquivo tem 36 linhas)."
QString FaltaLinhaLayout(int linha, int quantidade);
// Free-standing conversions of the readers (the text of a line); a text that does not convert raises
// "O valor "abc" da linha 205 do layout não é um número inteiro."
double NumeroLayout(const QString& texto, int linha = -1);
bool VerdadeLayout(const QString& texto, int linha = -1);
int InteiroLayout(const QString& texto, int linha = -1);

// The built-in layout: the 371 lines that leave the first invoice report as it is designed (positions of its
// template, optional fields as the template has them, options and messages empty).
QStringList LayoutEmbutidoNotaFiscal();
// The branch's output-document file (RetornaArquivoConfiguracaoNotaFiscal), written from the built-in layout the
// first time it is missing; under NFDADOSRODAPE "I" with a branch given the file is the user's to make.
QString ArquivoLayoutSaida(const QString& filial);

// The file a print of the first invoice report reads, by the document's series, direction and branch:
// receipts "ACINFR.INI", series 3 "ACINF3.INI" when present, entries "ACINFE.INI", else the branch's output
// file; a missing receipt or entry file is first copied from the branch's output file.
QString ArquivoLayoutImpressao(const QString& serie, const QString& direcao, const QString& filial);
// The folder of the layout files (sCaminhoAcinf, else the program folder), ending with "/".
QString PastaLayoutNotaFiscal();
