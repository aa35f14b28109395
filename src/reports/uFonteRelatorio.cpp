// The report-layout text file: every band and control of a report written as fixed-column lines (a 20-character
// label, the value from character 21) that users edit by hand, and read back on every preview.
#include "uVisualizadorRelatorio.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "platform/db/NumberCheck.h"
#include "platform/db/DataSet.h"
#include "platform/os/Printers.h"
#include "platform/report/Units.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QSaveFile>
#include <QSizeF>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>
#include <QByteArray>
#include <QChar>
#include <QIODevice>
#include <QString>

namespace {

// ---- values
const QLocale& Estacao()
{
    // Fixed to Brazilian Portuguese whatever the machine's settings, so a layout file reads the
    // same everywhere: comma for decimals, point for thousands.
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br;
}

QString Logico(bool v) { return v ? "-1" : "0"; }
// Takes True or False in any letter case, or an integer of which any value but zero is true; the
// writer's own form is -1 and 0. Anything else, an empty text included, throws.
bool LeLogico(const QString& s)
{
    const QString t = s.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) throw std::runtime_error(QString("'%1' não é um valor lógico válido").arg(t).toStdString());
    return v != 0;
}
int LeInteiro(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok) throw std::runtime_error(QString("'%1' não é um número inteiro válido").arg(s.trimmed()).toStdString());
    return v;
}
QString Decimal(double v)
{
    // Rounded to two places, then written with as few as it needs: 10 gives 10, 12.5 gives 12,5
    // and 5.2917 gives 5,29. Aplica compares against this text, so a change of format makes
    // unedited lines of existing files look edited.
    const double r = std::round(v * 100) / 100;
    return Estacao().toString(r, 'f', r == std::floor(r) ? 0 : (r * 10 == std::floor(r * 10) ? 1 : 2));
}
// A decimal of the station's form, or with a point; "nan" and "inf" convert and are no size or margin.
double LeDecimal(const QString& s, int linha)
{
    bool ok = false;
    // The Brazilian form is tried first, so 1.500 is read as 1500; the point counts as a decimal
    // mark only when that reading fails, as with 1.5.
    double v = Estacao().toDouble(s.trimmed(), &ok);
    if (!ok)
        v = QString(s.trimmed()).replace(',', '.').toDouble(&ok);
    if (!ok) throw std::runtime_error(QString("'%1' não é um valor numérico válido").arg(s.trimmed()).toStdString());
    return db::CheckNumber(v, s, db::NumberLimit::Any(), QString("da linha %1 do arquivo de layout").arg(linha + 1));
}
QString Pixel(double mm) { return QString::number(qRound(report::MmToPx(mm))); }
QString Cor(const QVariant& v) { return v.toString().isEmpty() ? QString("clWhite") : v.toString(); }

// ---- what a block addresses: the report's page, a band or a control, by property name
struct Alvo {
    report::Report* relatorio = nullptr;
    // Null means the block is the report itself, and Get and Set then work on its page setup;
    // otherwise they go to the element's own properties.
    report::Element* elemento = nullptr;
    report::Band* DetalheComDados() const
    {
        // The report's data source is that of the first detail band in band order; without one it
        // reads as empty and cannot be set.
        for (const auto& b : relatorio->Bands())
            if (b->Kind == report::BandKind::Detail) return b.get();
        return nullptr;
    }
    QVariant Get(const QString& p) const
    {
        if (elemento) return elemento->Property(p);
        const report::PageSetup& pg = relatorio->Page;
        if (p == "Columns") return pg.Columns;
        if (p == "ColumnSpacing") return pg.ColumnSpacing;
        if (p == "BottomMargin") return pg.BottomMargin;
        if (p == "LeftMargin") return pg.LeftMargin;
        if (p == "RightMargin") return pg.RightMargin;
        if (p == "TopMargin") return pg.TopMargin;
        if (p == "Length") return pg.Length;
        if (p == "Width") return pg.Width;
        if (p == "DataSet") {
            report::Band* d = DetalheComDados();
            if (!d) return QString();
            if (d->DataSet) return d->DataSet->Name;
            return d->DataSetName;
        }
        return {};
    }
    void Set(const QString& p, const QVariant& v) const
    {
        if (elemento) { elemento->SetProperty(p, v); return; }
        report::PageSetup& pg = relatorio->Page;
        if (p == "Columns") pg.Columns = v.toInt();
        else if (p == "ColumnSpacing") pg.ColumnSpacing = v.toDouble();
        else if (p == "BottomMargin") pg.BottomMargin = v.toDouble();
        else if (p == "LeftMargin") pg.LeftMargin = v.toDouble();
        else if (p == "RightMargin") pg.RightMargin = v.toDouble();
        else if (p == "TopMargin") pg.TopMargin = v.toDouble();
        else if (p == "Length") pg.Length = v.toDouble();
        else if (p == "Width") pg.Width = v.toDouble();
        else if (p == "DataSet") {
            db::DataSet* ds = relatorio->DataSetByName(v.toString());
            report::Band* d = DetalheComDados();
            if (ds && d) d->DataSet = ds;
        }
    }
    report::ReportObject* Objeto() const { return dynamic_cast<report::ReportObject*>(elemento); }
    report::Band* Banda() const { return dynamic_cast<report::Band*>(elemento); }
};

// ---- the lines, as data
enum class Tipo {
    Vazio,        // written empty, never read
    Texto,        // a name or text as it is
    Logico, Inteiro, Decimal, Pixel, Cor,
    Moldura,      // one frame side (the property's bit)
    Proprietario, // the band a control sits in
    Legenda,      // caption (tags 998/999)
    Formula,      // expression (tag 998)
    Colunas,      // columns again, characters 21 to 30, only above 0
    Orientacao,
    Imagem,       // picture path, characters 21 to 220
    DadosDoRelatorio, // a dataset name applied only when the report has it
};

struct Linha {
    int n;
    // Exactly 20 characters, since the value is cut from position 20 on. Accents take two bytes,
    // so the count is of characters after fromUtf8, not of bytes.
    const char* rotulo;     // 20 characters (UTF-8)
    const char* propriedade;
    Tipo tipo;
    int bit = 0;
};

const std::vector<Linha> kComuns = {
    {1, "<Proprietário>    = ", "", Tipo::Proprietario},
    {2, "<Ligado>          = ", "Enabled", Tipo::Logico},
    {3, "<Visível>         = ", "Visible", Tipo::Logico},
    {4, "<Altura (Pixel)>  = ", "Height", Tipo::Pixel},
    {5, "<Topo (Pixel)>    = ", "Top", Tipo::Pixel},
    {6, "<Esquerda (Pixel)>= ", "Left", Tipo::Pixel},
    {7, "<Largura (Pixel)> = ", "Width", Tipo::Pixel},
};
const std::vector<Linha> kMoldura = {
    {8, "<Frame Cor>       = ", "FrameColor", Tipo::Cor},
    {9, "<Frame Base>      = ", "FrameSides", Tipo::Moldura, report::fsBottom},
    {10, "<Frame Esquerda>  = ", "FrameSides", Tipo::Moldura, report::fsLeft},
    {11, "<Frame Direita>   = ", "FrameSides", Tipo::Moldura, report::fsRight},
    {12, "<Frame Topo>      = ", "FrameSides", Tipo::Moldura, report::fsTop},
    {13, "<Frame Largura>   = ", "FrameWidth", Tipo::Pixel},
};
const std::vector<Linha> kMilimetros = {
    {14, "<Altura   (MM)>   = ", "Height", Tipo::Decimal},
    {15, "<Esquerda (MM)>   = ", "Left", Tipo::Decimal},
    {16, "<Topo     (MM)>   = ", "Top", Tipo::Decimal},
    {17, "<Largura  (MM)>   = ", "Width", Tipo::Decimal},
};
// Only the height of a band is read back. The width is worked out by BlocoBanda and written for
// information; its type keeps Aplica from touching it.
const std::vector<Linha> kMilimetrosBanda = {
    {14, "<Altura   (MM)>   = ", "Height", Tipo::Decimal},
    {15, "<Esquerda (MM)>   = ", "", Tipo::Vazio},
    {16, "<Topo     (MM)>   = ", "", Tipo::Vazio},
    {17, "<Largura  (MM)>   = ", "LarguraBanda", Tipo::Vazio},
};
// Blank lines that hold the places 14 to 17, so that the report's own lines start at 18 as in the
// other blocks.
const std::vector<Linha> kMilimetrosRelatorio = {
    {14, "<Altura   (MM)>   = ", "", Tipo::Vazio},
    {15, "<Esquerda (MM)>   = ", "", Tipo::Vazio},
    {16, "<Topo     (MM)>   = ", "", Tipo::Vazio},
    {17, "<Largura  (MM)>   = ", "", Tipo::Vazio},
};
// The report's own lines; lines 25 to 28 are applied by their own rule.
const std::vector<Linha> kRelatorio = {
    {18, "<Fonte de Dados>  = ", "DataSet", Tipo::DadosDoRelatorio},
    {19, "<Colunas>         = ", "Columns", Tipo::Inteiro},
    {20, "<Espaço entre Col>= ", "ColumnSpacing", Tipo::Decimal},
    {21, "<Margem Base>     = ", "BottomMargin", Tipo::Decimal},
    {22, "<Margem Esquerda> = ", "LeftMargin", Tipo::Decimal},
    {23, "<Margem Direita>  = ", "RightMargin", Tipo::Decimal},
    {24, "<Margem Topo>     = ", "TopMargin", Tipo::Decimal},
};
// AplicaRelatorio picks these entries by index, not by number, so their order must stay.
const std::vector<Linha> kPaginaRelatorio = {
    {25, "<Altura Página>   = ", "Length", Tipo::Decimal},
    {26, "<Largura Página>  = ", "Width", Tipo::Decimal},
    {27, "<Colunas>         = ", "Columns", Tipo::Colunas},
    {28, "<Orientation>     = ", "", Tipo::Orientacao},
};
const std::vector<Linha> kBanda = {
    {18, "<Alinhar na Base> = ", "AlignToBottom", Tipo::Logico},
    {19, "<Cor da Banda>    = ", "Color", Tipo::Cor},
    {20, "<Força Nova Col.> = ", "ForceNewColumn", Tipo::Logico},
    {21, "<Força Nova Pag.> = ", "ForceNewPage", Tipo::Logico},
};
const std::vector<Linha> kFamiliaLabel = {
    {18, "<Tamanho Autom.>  = ", "AutoSize", Tipo::Logico},
    {19, "<Largura Autom.>  = ", "AutoStretch", Tipo::Logico},
    {20, "<Cor>             = ", "Color", Tipo::Cor},
    {21, "<Quebra Linha>    = ", "WordWrap", Tipo::Logico},
    {22, "<Texto>           = ", "Text", Tipo::Legenda},
    {23, "<Fonte>           = ", "FontName", Tipo::Texto},
    {24, "<Fonte Tamanho>   = ", "FontSize", Tipo::Decimal},
    {25, "<Fonte Cor>       = ", "FontColor", Tipo::Cor},
};
const std::vector<Linha> kLabel = {{26, "<Transparente>    = ", "Transparent", Tipo::Logico}};
const std::vector<Linha> kDataText = {
    {26, "<Transparente>    = ", "Transparent", Tipo::Logico},
    {27, "<Fonte de Dados>  = ", "DataSet", Tipo::DadosDoRelatorio},
    {28, "<Campo de Dado>   = ", "DataField", Tipo::Texto},
    {29, "<Máscara>         = ", "Mask", Tipo::Texto},
};
const std::vector<Linha> kExpressao = {
    {26, "<Fórmula>         = ", "Text", Tipo::Formula},
    {27, "<Resetar Após Imp>= ", "ResetAfterPrint", Tipo::Logico},
};
const std::vector<Linha> kFamiliaRica = {
    {18, "<Tamanho Autom.>  = ", "", Tipo::Vazio},
    {19, "<Largura Autom.>  = ", "AutoStretch", Tipo::Logico},
    {20, "<Cor>             = ", "Color", Tipo::Cor},
    {21, "<Quebra Linha>    = ", "", Tipo::Vazio},
    {22, "<Texto>           = ", "", Tipo::Vazio},
    {23, "<Fonte>           = ", "FontName", Tipo::Texto},
    {24, "<Fonte Tamanho>   = ", "FontSize", Tipo::Decimal},
    {25, "<Fonte Cor>       = ", "FontColor", Tipo::Cor},
};
const std::vector<Linha> kRicaDados = {
    {26, "<Fonte de Dados>  = ", "DataSet", Tipo::DadosDoRelatorio},
    {27, "<Campo de Dados>  = ", "DataField", Tipo::Texto},
};
const std::vector<Linha> kImagem = {
    {18, "<Tamanho Autom.>  = ", "AutoSize", Tipo::Logico},
    {19, "<Centralizar>     = ", "Center", Tipo::Logico},
    {20, "<Redimensionar>   = ", "Stretch", Tipo::Logico},
    {21, "<Imagem>          = ", "Text", Tipo::Imagem},
};
const std::vector<Linha> kImagemDados = {
    {18, "<Centralizar>     = ", "Center", Tipo::Logico},
    {19, "<Redimensionar>   = ", "Stretch", Tipo::Logico},
    {20, "<Fonte de Dados>  = ", "DataSet", Tipo::DadosDoRelatorio},
    {21, "<Campo de Dados>  = ", "DataField", Tipo::Texto},
};
const char kLinhaTexto[] = "<Linha de Texto>  = ";
const char kNome[] = "[Nome Controle]   = ";

// What a control writes after the common lines, by its kind.
enum class Familia { Nenhuma, Label, Rica };
// Shared by BlocoObjeto and AplicaBloco: the one description decides which lines are written and
// which are expected back, and keeps the two in step.
struct Espec {
    QString classe;
    Familia familia = Familia::Nenhuma;
    const std::vector<Linha>* proprias = nullptr;
    bool linhasTexto = false;      // memo and plain rich text: one line per text line from 26
    bool legenda = true;           // line 22 carries the caption
};

Espec EspecDe(const report::ReportObject& o)
{
    using K = report::ObjectKind;
    // A rich text or image counts as data-bound by its DataField in the report at that moment, not
    // by the class line in the file, which is never read. One without a field gets no field line,
    // so the file cannot bind it.
    const bool dados = !o.DataField.isEmpty();
    switch (o.Kind) {
    case K::Label: return {"TRptLabel", Familia::Label, &kLabel};
    case K::DataText: return {"TRptDBText", Familia::Label, &kDataText};
    case K::Expression: return {"TRptExpr", Familia::Label, &kExpressao, false, false};
    case K::SystemData: return {"TRptSysData", Familia::Label, nullptr};
    case K::Memo: return {"TRptMemo", Familia::Label, nullptr, true, false};
    case K::RichText:
        return dados ? Espec{"TRptDBRichText", Familia::Rica, &kRicaDados} : Espec{"TRptRichText", Familia::Rica, nullptr, true};
    case K::Image:
        return dados ? Espec{"TRptDBImage", Familia::Nenhuma, &kImagemDados} : Espec{"TRptImage", Familia::Nenhuma, &kImagem};
    case K::Shape: return {"TRptShape"};
    case K::Barcode: return {"TRptBarcode"};
    case K::Picture: return {"TRptPicture"};
    }
    return {};
}

// The value a line holds for the target now, as the writer writes it.
QString Valor(const Linha& l, const Alvo& a)
{
    const QString p = QString::fromLatin1(l.propriedade);
    switch (l.tipo) {
    case Tipo::Vazio: return {};
    case Tipo::Texto: case Tipo::DadosDoRelatorio: return a.Get(p).toString();
    case Tipo::Logico: return Logico(a.Get(p).toBool());
    case Tipo::Inteiro: case Tipo::Colunas: return QString::number(a.Get(p).toInt());
    case Tipo::Decimal: return Decimal(a.Get(p).toDouble());
    case Tipo::Pixel: return Pixel(a.Get(p).toDouble());
    case Tipo::Cor: {
        // Black type is the framework's default font colour.
        const QString c = Cor(a.Get(p));
        // Written under the other name so that Aplica, which compares with this text, takes an
        // unedited clWindowText as no change.
        return p == "FontColor" && c == "clBlack" ? QString("clWindowText") : c;
    }
    case Tipo::Moldura: return Logico(a.Get(p).toInt() & l.bit);
    case Tipo::Proprietario: {
        if (report::ReportObject* o = a.Objeto()) return o->Parent ? o->Parent->Name : QString();
        if (a.Banda()) return a.relatorio->Name;
        return {};
    }
    case Tipo::Legenda: case Tipo::Formula:
        // With tag 998 the marker stands in the file instead of the text, and Aplica turns the
        // marker back into the tag. The element is used unchecked, so these types belong only in
        // tables for controls.
        return a.elemento->Tag == 998 ? QString("<AUTOMATICO>") : a.Get(p).toString();
    case Tipo::Orientacao: return a.relatorio->Page.Landscape ? "poLandscape" : "poPortrait";
    case Tipo::Imagem: {
        const QString t = a.Get(p).toString();
        return QFileInfo::exists(t) ? t : QString("(TPicture)");
    }
    }
    return {};
}

// Characters 21 on, cut to the line's length.
QString Conteudo(const QString& linha, int tamanho) { return linha.mid(20, tamanho); }

// The most characters taken from a line, counted after the label: 500 for a caption means
// characters 21 to 520, and what follows is ignored.
int Tamanho(Tipo t)
{
    switch (t) {
    case Tipo::Legenda: return 500;
    case Tipo::Formula: return 300;
    case Tipo::Imagem: return 200;
    case Tipo::Colunas: return 10;
    default: return 50;
    }
}

bool Automatico(const QString& s)
{
    const QString u = s.trimmed().toUpper();
    return u == "<AUTOMATICO>" || u == QString::fromUtf8("<AUTOMÁTICO>");
}

// Past the end of the file a line reads as empty, so a block cut short is treated as having empty
// values rather than failing on the index.
QString LinhaEm(const QStringList& linhas, int i) { return i >= 0 && i < linhas.size() ? linhas[i] : QString(); }

// Applies one line (the file's line `indice`, from 0); a value the writer would write for the target as it is
// changes nothing.
void Aplica(const Linha& l, const Alvo& a, const QStringList& linhas, int indice)
{
    if (l.tipo == Tipo::Vazio) return;
    const QString linha = LinhaEm(linhas, indice);
    const QString bruto = Conteudo(linha, Tamanho(l.tipo));
    // Captions and formulas keep their leading and trailing spaces, which can be part of the text;
    // the other values are trimmed.
    const QString v = l.tipo == Tipo::Legenda || l.tipo == Tipo::Formula ? bruto : bruto.trimmed();
    const QString p = QString::fromLatin1(l.propriedade);
    if (l.tipo == Tipo::Legenda || l.tipo == Tipo::Formula) {
        if (Automatico(v)) { a.elemento->Tag = 998; return; }
        // Tag 999 shields the caption: it is written to the file, but edits to it are ignored.
        // Formulas have no such guard.
        if (l.tipo == Tipo::Legenda && a.elemento->Tag == 999) return;
        if (v != Valor(l, a)) a.Set(p, v);
        return;
    }
    // Comparing text with text keeps precision: a height of 5.2917 is written as 5,29, and setting
    // every line blindly would round it to 5.29 on load. It also spares unedited lines the number
    // checks below.
    if (v == Valor(l, a)) return;
    if (l.tipo == Tipo::Logico || l.tipo == Tipo::Inteiro || l.tipo == Tipo::Decimal || l.tipo == Tipo::Pixel ||
        l.tipo == Tipo::Moldura || l.tipo == Tipo::Colunas)
        db::CheckNumberText(v, QString("da linha %1 do arquivo de layout").arg(indice + 1));
    switch (l.tipo) {
    case Tipo::Texto: a.Set(p, v); break;
    case Tipo::DadosDoRelatorio:
        if (a.relatorio->DataSetByName(v)) a.Set(p, v);
        break;
    case Tipo::Logico: a.Set(p, LeLogico(v)); break;
    case Tipo::Inteiro: a.Set(p, LeInteiro(v)); break;
    case Tipo::Colunas: {
        bool ok = false;
        const int c = v.toInt(&ok);
        if (ok && c > 0) a.Set(p, c);
        break;
    }
    case Tipo::Decimal: a.Set(p, LeDecimal(v, indice)); break;
    case Tipo::Pixel: a.Set(p, report::PxToMm(LeInteiro(v))); break;
    case Tipo::Cor: a.Set(p, report::ColorToName(report::ColorFromName(v))); break;
    case Tipo::Moldura: {
        const int lados = a.Get(p).toInt();
        // The other sides are kept: with only the base on, -1 on the left line gives base and
        // left; with both on, 0 on the left line leaves the base alone.
        a.Set(p, LeLogico(v) ? (lados | l.bit) : (lados & ~l.bit));
        break;
    }
    case Tipo::Proprietario: {
        report::ReportObject* o = a.Objeto();
        report::Band* destino = v.isEmpty() ? nullptr : a.relatorio->FindBand(v);
        // Moves the control to the named band at the same distance from the top; the top lines
        // applied afterwards can still shift it. An empty or unknown band name changes nothing,
        // and neither does this line in a band's own block.
        if (o && destino && destino != o->Parent) a.relatorio->MoveObject(*o, *destino, o->Top);
        break;
    }
    case Tipo::Imagem:
        if (QFileInfo(v).isFile()) {
            a.Set(p, v);
            if (report::ReportObject* o = a.Objeto()) o->Picture = QImage(v);
        }
        break;
    case Tipo::Orientacao: break;
    default: break;
    }
}

QString Escreve(const Linha& l, const Alvo& a) { return QString::fromUtf8(l.rotulo) + Valor(l, a); }

void EscreveTodas(QStringList& out, const std::vector<Linha>& linhas, const Alvo& a)
{
    for (const Linha& l : linhas) out << Escreve(l, a);
}

QString LinhaClasse(const QString& classe)
{
    // Separates the blocks for the eye; the reader finds them by their name line. It also ends a
    // memo's run of text lines, which goes on until a line starts differently.
    return "******************************** " + classe + " *************************************";
}

void BlocoRelatorio(QStringList& out, report::Report& r)
{
    const Alvo a{&r, nullptr};
    out << LinhaClasse("TRptReport") << kNome + r.Name;
    for (int n : {1, 2, 3}) out << QString::fromUtf8(kComuns[size_t(n - 1)].rotulo);
    const QSizeF pg = r.Page.PageSize();
    out << QString::fromUtf8(kComuns[3].rotulo) + Pixel(pg.height()) << QString::fromUtf8(kComuns[4].rotulo) + "0"
        << QString::fromUtf8(kComuns[5].rotulo) + "0" << QString::fromUtf8(kComuns[6].rotulo) + Pixel(pg.width());
    // The report has no frame of its own here: the designer's defaults.
    out << QString::fromUtf8(kMoldura[0].rotulo) + "clBlack";
    for (size_t i = 1; i < 5; ++i) out << QString::fromUtf8(kMoldura[i].rotulo) + "0";
    out << QString::fromUtf8(kMoldura[5].rotulo) + "1";
    EscreveTodas(out, kMilimetrosRelatorio, a);
    try {
        EscreveTodas(out, kRelatorio, a);
        EscreveTodas(out, kPaginaRelatorio, a);
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GerarFonteRelatorio", e, "2)");
    }
}

void BlocoBanda(QStringList& out, report::Report& r, report::Band& b)
{
    const Alvo a{&r, &b};
    out << LinhaClasse("TRptBand") << kNome + b.Name;
    try {
        EscreveTodas(out, kComuns, a);
        EscreveTodas(out, kMoldura, a);
        for (const Linha& l : kMilimetrosBanda)
            out << QString::fromUtf8(l.rotulo)
                       + (l.n == 14 ? Decimal(b.Height)
                          : l.n == 17 ? Decimal(r.Page.PageSize().width() - r.Page.LeftMargin - r.Page.RightMargin)
                                      : QString());
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GerarFonteRelatorio", e, "Copiar propriedades");
    }
    EscreveTodas(out, kBanda, a);
}

void BlocoObjeto(QStringList& out, report::Report& r, report::ReportObject& o)
{
    const Alvo a{&r, &o};
    const Espec e = EspecDe(o);
    out << LinhaClasse(e.classe) << kNome + o.Name;
    try {
        EscreveTodas(out, kComuns, a);
        EscreveTodas(out, kMoldura, a);
        EscreveTodas(out, kMilimetros, a);
    } catch (const std::exception& ex) {
        TratarExcecaoBanco("GerarFonteRelatorio", ex, "Copiar propriedades");
    }
    if (e.familia == Familia::Label) {
        for (const Linha& l : kFamiliaLabel)
            out << (l.n == 22 && !e.legenda ? QString::fromUtf8(l.rotulo) : Escreve(l, a));
    } else if (e.familia == Familia::Rica) {
        EscreveTodas(out, kFamiliaRica, a);
    }
    if (e.proprias) EscreveTodas(out, *e.proprias, a);
    // One file line for each line of text, so three lines take 26 to 28 and an empty text still
    // takes 26. Carriage returns are dropped because the file's own line ends are added at the
    // join.
    if (e.linhasTexto)
        for (const QString& t : o.Text.split('\n')) out << kLinhaTexto + QString(t).remove('\r');
}

// Every block's name line and the line index it sits on.
QString NomeDaLinha(const QString& linha) { return linha.mid(20).trimmed(); }
bool EhLinhaNome(const QString& linha) { return linha.left(15) == "[Nome Controle]"; }


void AplicaLinhas(const std::vector<Linha>& tabela, const Alvo& a, const QStringList& linhas, int base)
{
    for (const Linha& l : tabela) Aplica(l, a, linhas, base + l.n);
}

// The report's own lines 8 to 28 (the first pass, and the report's block of the second).
void AplicaRelatorio(report::Report& r, const QStringList& linhas, int base)
{
    const Alvo a{&r, nullptr};
    AplicaLinhas(kRelatorio, a, linhas, base);
    Aplica(kPaginaRelatorio[0], a, linhas, base + 25);
    Aplica(kPaginaRelatorio[1], a, linhas, base + 26);
    try {
        Aplica(kPaginaRelatorio[2], a, linhas, base + 27);
        const QString orientacao = LinhaEm(linhas, base + 28);
        if (orientacao.startsWith("<Orientation>")) {
            // the default paper from now on (the default printer's), whatever length and width came before
            const QSizeF papel = os::DefaultPaperSize();
            r.Page.SetCustom(papel.width(), papel.height());
            r.Page.Landscape = Conteudo(orientacao, 50).trimmed() == "poLandscape";
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregarFonteRelatorio", e, "1)");
    }
}

void AplicaLinhasTexto(report::ReportObject& o, const QStringList& linhas, int base)
{
    const int ini = base + 26;
    // With no text line at 26 the present text stays, so a block cut short does not blank the
    // control.
    if (!LinhaEm(linhas, ini).startsWith(kLinhaTexto, Qt::CaseSensitive)
        && !LinhaEm(linhas, ini).startsWith("<Linha de Texto>"))
        return;
    QStringList texto;
    // Runs on for as long as the label repeats, so users can add or remove text lines: nothing
    // numbered follows them in the block. Each is cut at 300 characters.
    for (int i = ini; i < linhas.size() && linhas[i].startsWith("<Linha de Texto>"); ++i)
        texto << Conteudo(linhas[i], 300);
    o.Text = texto.join('\n');
}

void AplicaBloco(report::Report& r, report::Element& el, const QStringList& linhas, int base)
{
    const Alvo a{&r, &el};
    if (dynamic_cast<report::Band*>(&el)) {
        for (const Linha& l : kComuns)
            if (l.n == 4) Aplica({4, "", "Height", Tipo::Pixel}, a, linhas, base + 4);
            else if (l.n <= 3) Aplica(l, a, linhas, base + l.n);
        AplicaLinhas(kMoldura, a, linhas, base);
        Aplica(kMilimetrosBanda[0], a, linhas, base + 14);
        AplicaLinhas(kBanda, a, linhas, base);
        return;
    }
    auto& o = static_cast<report::ReportObject&>(el);
    // Decided before any line is applied, so the set of lines expected does not change halfway
    // when a DataField is edited.
    const Espec e = EspecDe(o);
    AplicaLinhas(kComuns, a, linhas, base);
    AplicaLinhas(kMoldura, a, linhas, base);
    AplicaLinhas(kMilimetros, a, linhas, base);
    if (e.familia == Familia::Label) {
        for (const Linha& l : kFamiliaLabel)
            if (l.n != 22 || e.legenda) Aplica(l, a, linhas, base + l.n);
    } else if (e.familia == Familia::Rica) {
        AplicaLinhas(kFamiliaRica, a, linhas, base);
    }
    if (e.proprias) AplicaLinhas(*e.proprias, a, linhas, base);
    if (e.linhasTexto) {
        try {
            AplicaLinhasTexto(o, linhas, base);
        } catch (const std::exception& ex) {
            TratarExcecaoBanco("CarregarFonteRelatorio", ex, o.Kind == report::ObjectKind::Memo ? "3)" : "2)");
        }
    }
}

QString NomeArquivo(report::Report& container, const QString& id)
{
    const QString nome = container.Name + id + ".Ini";
    QDir pasta(sCaminhoMorRel.isEmpty() ? QString(".") : sCaminhoMorRel);
    // An exact match first, then one that differs only in case, so a file ending in .ini is found
    // on a case-sensitive disk too. Writer and reader share this, so saving replaces the file that
    // was found instead of adding a second.
    if (pasta.exists(nome)) return pasta.filePath(nome);
    for (const QString& f : pasta.entryList(QDir::Files))
        if (f.compare(nome, Qt::CaseInsensitive) == 0) return pasta.filePath(f);
    // No such file yet: this is the name the writer will create. The folder is joined as it
    // stands, so it has to end in its separator; when it is empty the name is relative to the
    // current folder.
    return sCaminhoMorRel + nome;
}

} // namespace

QString ArquivoFonteRelatorio(report::Report& container, const QString& id) { return NomeArquivo(container, id); }

QString GerarFonteRelatorio(report::Report& container, const QString& id)
{
    TraceScope t("GerarFonteRelatorio");
    try {
        QStringList out;
        BlocoRelatorio(out, container);
        for (const auto& b : container.Bands()) {
            BlocoBanda(out, container, *b);
            for (const auto& o : b->Objects()) BlocoObjeto(out, container, *o);
        }
        const QString arquivo = NomeArquivo(container, id);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        // Written to a temporary file that replaces the old layout only at commit, so a failed
        // write leaves the previous one intact.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly))
            throw std::runtime_error(QString("Não foi possível gravar %1: %2").arg(arquivo, f.errorString()).toStdString());
        // The counterpart of De1252 in the loader; the two must change together, or accented
        // labels and text come back garbled.
        f.write(Para1252(out.join("\r\n") + "\r\n"));
        if (!f.commit())
            throw std::runtime_error(QString("Não foi possível gravar %1: %2").arg(arquivo, f.errorString()).toStdString());
        return arquivo;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("GerarFonteRelatorio", e, "geral)");
        return {};
    }
}

void CarregarFonteRelatorio(report::Report& container, const QString& id)
{
    TraceScope t("CarregarFonteRelatorio");
    try {
        const QString arquivo = NomeArquivo(container, id);
        QFile f(arquivo);
        // No file is no error: the report keeps the layout it has.
        if (!f.exists()) return;
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(QString("Não foi possível ler %1: %2").arg(arquivo, f.errorString()).toStdString());
        // Split at the line feed and then freed of a carriage return, so files saved with either
        // line end give the same indexes and values.
        QStringList linhas = De1252(f.readAll()).split('\n');
        for (QString& l : linhas) if (l.endsWith('\r')) l.chop(1);
        // First pass: the report's own block (exact name).
        for (int i = 0; i < linhas.size(); ++i)
            if (EhLinhaNome(linhas[i]) && NomeDaLinha(linhas[i]) == container.Name) {
                AplicaRelatorio(container, linhas, i);
            }
        // Second pass: every block naming a band or control of the report.
        for (int i = 0; i < linhas.size(); ++i) {
            if (!EhLinhaNome(linhas[i])) continue;
            const QString nome = NomeDaLinha(linhas[i]);
            if (nome.isEmpty()) continue;
            try {
                // Here the name matches in any letter case, so a report block missed by the first
                // pass for its case is still applied, and one that matched is applied again.
                if (nome.compare(container.Name, Qt::CaseInsensitive) == 0) {
                    AplicaRelatorio(container, linhas, i);
                    continue;
                }
                // Blocks are matched by name alone; one whose band or control is not in the report
                // is skipped, so the file may hold leftovers.
                report::Element* el = container.FindElement(nome);
                if (el) AplicaBloco(container, *el, linhas, i);
            } catch (const std::exception& e) {
                // Caught inside the loop, per block: the lines before the bad value stay applied,
                // and the rest of that block is not read.
                TratarExcecaoBanco("CarregarFonteRelatorio", e, "4)");
            }
        }
    } catch (const std::exception& e) {
        TratarExcecaoBanco("CarregarFonteRelatorio", e, "Geral)");
    }
}
