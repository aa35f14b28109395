/*
 * Installs Qt's own translated texts once per process; after the first success every call returns
 * true, whatever locale it names.
 */
#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool InstallQtTranslations(const QString& locale)
{
    static QTranslator* instalado = nullptr;
    if (instalado)
        return true;
    if (!QCoreApplication::instance())
        return false;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load("qtbase_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    // Set only on success, so a failed load can be tried again.
    instalado = t;
    return true;
}

} // namespace ui
