/*
 * Converts a report layout to and from JSON and decides which template file to use. Load and
 * LoadWithOverride end in FromJson, which builds the bands and objects first and links bands to
 * each other afterwards; Save writes what ToJson produces. Bands and objects of unknown kinds, and
 * unknown keys at the root, are carried in Extra so that loading and saving again does not lose
 * them. Keys there that start with "__" are internal to this round trip and are not written under
 * their own names.
 */
#include "Template.h"
#include "Trace.h"
#include "XlsxBook.h"
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QByteArray>
#include <QIODevice>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>
#include <utility>

namespace report {

namespace {

constexpr int kTemplateVersion = 1;
const char kFormat[] = "mor3-relatorio";
// These are held back while the bands are created and set once all of them exist, because a band
// may name one that comes later in the file.
const QStringList kReferences = {"Footer", "Master", "Header"};   // band properties naming other bands

[[noreturn]] void Invalid(const QString& source, const QByteArray& json, int offset, const QString& why)
{
    int line = 1, column = 1;
    for (int i = 0; i < offset && i < json.size(); ++i) {
        if (json[i] == '\n') { ++line; column = 1; }
        else if ((uchar(json[i]) & 0xC0) != 0x80) ++column;
    }
    throw EReportError(QString("Modelo de relatório inválido: %1 (linha %2, coluna %3): %4")
                           .arg(source).arg(line).arg(column).arg(why));
}

// Invalid values are left out, so their keys are absent from the file. Extra comes second, so on
// an equal key its value replaces the property's.
QJsonObject PropsOf(const Element& e)
{
    QJsonObject o;
    for (const QString& name : e.PropertyNames()) {
        const QVariant v = e.Property(name);
        if (v.isValid()) o.insert(name, QJsonValue::fromVariant(v));
    }
    for (auto it = e.Extra.constBegin(); it != e.Extra.constEnd(); ++it)
        if (!it.key().startsWith("__")) o.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return o;
}

// Applies the keys in the order QJsonObject iterates them, which need not be the order in the
// file, so no property may count on another being set before it. The names in skip match in any
// case.
void SetProps(Element& e, const QJsonObject& o, const QStringList& skip)
{
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        if (!skip.contains(it.key(), Qt::CaseInsensitive)) e.SetProperty(it.key(), it.value().toVariant());
}

} // namespace

std::unique_ptr<Report> Template::FromJson(const QByteArray& json, const QString& source)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError) Invalid(source, json, err.offset, err.errorString());
    if (!doc.isObject()) Invalid(source, json, 0, "o documento não é um objeto");
    const QJsonObject root = doc.object();
    // A missing format or version fails here as well: the first reads as empty text, the second as
    // 0.
    if (root.value("format").toString() != QLatin1String(kFormat))
        Invalid(source, json, 0, "formato desconhecido");
    if (root.value("version").toInt() != kTemplateVersion)
        Invalid(source, json, 0, QString("versão %1 desconhecida").arg(root.value("version").toVariant().toString()));

    auto r = std::make_unique<Report>(root.value("name").toString());
    r->Title = root.value("title").toString();
    r->OptionsName = root.value("optionsName").toString();
    r->Description = root.value("description").toString();
    r->Editable = root.value("editable").toBool(true);
    r->Author = root.value("author").toString();
    r->Subject = root.value("subject").toString();
    // A missing page object reads as an empty one, and the settings below then fall back to their
    // defaults.
    const QJsonObject page = root.value("page").toObject();
    PageSetup& p = r->Page;
    // The paper comes before width and length because its size serves as their default: with
    // "paper": "A4" and "width": 100, the width is 100 and the length stays that of A4. An unknown
    // paper name ends the load with EReportError.
    if (page.contains("paper")) p.SetPaper(page.value("paper").toString());
    p.Width = page.value("width").toDouble(p.Width);
    p.Length = page.value("length").toDouble(p.Length);
    p.Landscape = page.value("landscape").toBool(false);
    p.TopMargin = page.value("top").toDouble(p.TopMargin);
    p.BottomMargin = page.value("bottom").toDouble(p.BottomMargin);
    p.LeftMargin = page.value("left").toDouble(p.LeftMargin);
    p.RightMargin = page.value("right").toDouble(p.RightMargin);
    p.Columns = page.value("columns").toInt(1);
    p.ColumnSpacing = page.value("columnSpacing").toDouble(0);
    p.FirstPageHeader = page.value("firstPageHeader").toBool(true);
    p.LastPageFooter = page.value("lastPageFooter").toBool(true);
    p.PrintIfEmpty = page.value("printIfEmpty").toBool(true);
    p.Copies = page.value("copies").toInt(1);
    for (const QJsonValue& v : root.value("variables").toArray()) {
        const QJsonObject o = v.toObject();
        r->SetVariable(o.value("name").toString(), o.value("default").toVariant());
        if (o.contains("category")) r->VariableCategories.insert(o.value("name").toString(), o.value("category").toString());
    }
    QVariantList unknownBands;
    // The pointers stay good while more bands are added, since the report holds each band through
    // its own unique_ptr.
    std::vector<std::pair<Band*, QJsonObject>> references;
    for (const QJsonValue& bv : root.value("bands").toArray()) {
        const QJsonObject bo = bv.toObject();
        BandKind kind;
        if (!BandKindFromName(bo.value("kind").toString(), kind)) {
            Trace(QString("Modelo %1: banda de tipo desconhecido %2 (%3) ignorada.")
                      .arg(source, bo.value("kind").toString(), bo.value("Name").toString()));
            // Kept whole, with its objects, so that ToJson can write it back.
            unknownBands << bo.toVariantMap();
            continue;
        }
        Band& b = r->AddBand(kind, bo.value("Name").toString());
        // The kind is already decided, the objects are built below and the references wait for the
        // second pass; none of them may reach SetProperty here.
        SetProps(b, bo, QStringList{"kind", "objects"} + kReferences);
        b.Kind = kind;
        references.push_back({&b, bo});
        QVariantList unknownObjects;
        for (const QJsonValue& ov : bo.value("objects").toArray()) {
            const QJsonObject oo = ov.toObject();
            ObjectKind ok;
            if (!ObjectKindFromName(oo.value("kind").toString(), ok)) {
                Trace(QString("Modelo %1: objeto de tipo desconhecido %2 (%3) ignorado.")
                          .arg(source, oo.value("kind").toString(), oo.value("Name").toString()));
                unknownObjects << oo.toVariantMap();
                continue;
            }
            // The position and size are placeholders for whatever the file does not state;
            // SetProps then overwrites them with the values it finds.
            ReportObject& o = b.Add(ok, oo.value("Name").toString(), 0, 0, 20, 5);
            SetProps(o, oo, {"kind"});
        }
        // The list travels with its band, so the objects return to the same band when saved.
        if (!unknownObjects.isEmpty()) b.Extra.insert("__objects", unknownObjects);
    }
    // Second pass: every band of a known kind now exists, so the order of bands in the file does
    // not matter to the names set here.
    for (auto& [b, bo] : references)
        for (const QString& k : kReferences)
            if (bo.contains(k)) b->SetProperty(k, bo.value(k).toString());
    if (!unknownBands.isEmpty()) r->Extra.insert("__bands", unknownBands);
    // A root key that FromJson starts to read must be added here too. Otherwise it also lands in
    // Extra, and ToJson, which writes Extra last, would put the loaded value over the current one.
    static const QStringList known = {"format", "version", "name", "title", "optionsName", "description", "editable",
                                      "author", "subject", "page", "variables", "dataSets", "bands"};
    for (auto it = root.constBegin(); it != root.constEnd(); ++it)
        if (!known.contains(it.key())) r->Extra.insert(it.key(), it.value().toVariant());
    r->ExpectedDataSets.clear();
    for (const QJsonValue& v : root.value("dataSets").toArray()) r->ExpectedDataSets << v.toString();
    return r;
}

std::unique_ptr<Report> Template::Load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EReportError(QString("Modelo de relatório inválido: %1 (linha 1, coluna 1): %2").arg(path, f.errorString()));
    return FromJson(f.readAll(), path);
}

// The counterpart of FromJson: a key written here needs its reader there. The page size goes out
// as width and length, without a paper name.
QByteArray Template::ToJson(const Report& r)
{
    QJsonObject root;
    root.insert("format", kFormat);
    root.insert("version", kTemplateVersion);
    root.insert("name", r.Name);
    root.insert("title", r.Title);
    root.insert("optionsName", r.OptionsName);
    root.insert("description", r.Description);
    root.insert("editable", r.Editable);
    root.insert("author", r.Author);
    root.insert("subject", r.Subject);
    const PageSetup& p = r.Page;
    root.insert("page", QJsonObject{{"width", p.Width}, {"length", p.Length}, {"landscape", p.Landscape},
                                    {"top", p.TopMargin}, {"bottom", p.BottomMargin}, {"left", p.LeftMargin},
                                    {"right", p.RightMargin}, {"columns", p.Columns}, {"columnSpacing", p.ColumnSpacing},
                                    {"firstPageHeader", p.FirstPageHeader}, {"lastPageFooter", p.LastPageFooter},
                                    {"printIfEmpty", p.PrintIfEmpty}, {"copies", p.Copies}});
    QJsonArray vars;
    for (const QString& n : r.VariableNames()) {
        // The value the variable holds at this moment becomes its default in the file, so saving
        // after a run stores what that run left in it.
        QJsonObject v{{"name", n}, {"default", QJsonValue::fromVariant(r.Variable(n))}};
        if (r.VariableCategories.contains(n)) v.insert("category", r.VariableCategories.value(n));
        vars << v;
    }
    root.insert("variables", vars);
    root.insert("dataSets", QJsonArray::fromStringList(r.ExpectedDataSets));
    QJsonArray bands;
    for (const auto& b : r.Bands()) {
        QJsonObject bo = PropsOf(*b);
        bo.insert("kind", BandKindName(b->Kind));
        // JSON keys are case-sensitive, so "kind" would not replace a "Kind" coming from PropsOf;
        // only the lower-case one may stay.
        bo.remove("Kind");
        QJsonArray objects;
        for (const auto& o : b->Objects()) {
            QJsonObject oo = PropsOf(*o);
            oo.insert("kind", ObjectKindName(o->Kind));
            objects << oo;
        }
        // Objects of unknown kinds follow the known ones, whatever their place was when loaded.
        // The bands below are treated the same way.
        for (const QVariant& u : b->Extra.value("__objects").toList()) objects << QJsonObject::fromVariantMap(u.toMap());
        bo.insert("objects", objects);
        bands << bo;
    }
    for (const QVariant& u : r.Extra.value("__bands").toList()) bands << QJsonObject::fromVariantMap(u.toMap());
    root.insert("bands", bands);
    for (auto it = r.Extra.constBegin(); it != r.Extra.constEnd(); ++it)
        if (!it.key().startsWith("__")) root.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Template::Save(const Report& r, const QString& path)
{
    // Nothing touches the target until commit, so a failure while opening or writing leaves the
    // previous template intact.
    QSaveFile f(path);
    const QByteArray json = ToJson(r);
    if (!f.open(QIODevice::WriteOnly) || f.write(json) != json.size() || !f.commit())
        throw EReportError(QString("Não foi possível gravar o arquivo %1: %2.").arg(path, f.errorString()));
}

// The slash is added only when needed: "modelos", "u_" and "vendas" give "modelos/u_vendas.json".
// An empty folder gets none, which keeps the path relative.
QString Template::OverridePath(const QString& folder, const QString& prefix, const QString& name)
{
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith('/')) f += '/';
    return f + prefix + name + ".json";
}

Template::Loaded Template::LoadWithOverride(const QString& folder, const QString& prefix, const QString& name,
                                            const QString& builtIn)
{
    Loaded out;
    const QString path = OverridePath(folder, prefix, name);
    // An existing override decides the outcome: if it is invalid, Load throws and the built-in
    // template is not tried.
    if (QFileInfo::exists(path)) {
        Trace("Vai carregar: " + path);
        out.report = Load(path);
        out.path = path;
        out.fromOverride = true;
        return out;
    }
    Trace("Não Encontrou: " + path);
    QString old = path;
    // Drops the 5 characters of ".json", so "modelos/u_vendas.json" becomes
    // "modelos/u_vendas.fr3". This is checked only when no JSON override exists.
    old.chop(5);
    old += ".fr3";
    if (QFileInfo::exists(old)) {
        Trace("Modelo antigo não suportado: " + old);
        // An override in the old format stops the load; the built-in template does not silently
        // take its place.
        throw EReportError("Não foi possível abrir relatório");
    }
    out.report = Load(builtIn);
    out.path = builtIn;
    return out;
}

} // namespace report
