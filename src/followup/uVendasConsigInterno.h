#pragma once
// Shared by the settlement's exit and return documents.
#include "core/uDataMod.h"
#include "platform/db/Query.h"
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

namespace consignacao {

// A statement of the current unit with its values bound, opened.
inline std::unique_ptr<db::Query> Consulta(const QString& sql,
                                           std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText(sql);
    for (const auto& [n, v] : valores)
        q->ParamByName(n).SetValue(v);
    q->Open();
    return q;
}

} // namespace consignacao
