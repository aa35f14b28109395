#pragma once
// Report templates: a report kept as a JSON document (UTF-8, Qt's QJsonDocument) with a format version.
// Loading builds a Report; saving writes it back; properties and elements this engine does not know are kept
// through a load and a save (an unknown band or object kind is skipped when preparing, with one trace line).
//
//   { "format": "mor3-relatorio", "version": 1, "name": …, "title": …, "optionsName": …, "description": …,
//     "editable": true, "author": …, "subject": …,
//     "page": { "paper": "A4" | "width"/"length" (mm), "landscape", "top"/"bottom"/"left"/"right", "columns",
//               "columnSpacing", "firstPageHeader", "lastPageFooter", "printIfEmpty", "copies" },
//     "variables": [ { "name", "default", "category" } ], "dataSets": [ "Empresa Logada", … ],
//     "bands": [ { "kind": "PageHeader", <band properties>, "objects": [ { "kind": "Label", <properties> } ] } ] }
#include "Report.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

namespace report {

class Template {
public:
    // Throws EReportError "Modelo de relatório inválido: <arquivo> (linha L, coluna C): <motivo>".
    static std::unique_ptr<Report> FromJson(const QByteArray& json, const QString& source);
    static std::unique_ptr<Report> Load(const QString& path);    // a file or a Qt resource (":/…")
    static QByteArray ToJson(const Report& report);
    static void Save(const Report& report, const QString& path); // through a temporary file

    // The user's override of a template: folder + prefix + name + ".json".
    static QString OverridePath(const QString& folder, const QString& prefix, const QString& name);
    struct Loaded {
        std::unique_ptr<Report> report;
        QString path;                 // the file used
        bool fromOverride = false;
    };
    // Loads the override when it exists, else the built-in template, and traces which ("Vai carregar: <path>"
    // or "Não Encontrou: <path>"). An old ".fr3" override cannot be read: EReportError "Não foi possível
    // abrir relatório" (traced with its path).
    static Loaded LoadWithOverride(const QString& folder, const QString& prefix, const QString& name,
                                   const QString& builtIn);
};

} // namespace report
