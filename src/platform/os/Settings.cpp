/*
 * Reads and writes the program's settings in one INI file, addressed by registry-style paths. Each
 * operation opens its own QSettings on the file that SettingsFile names at that moment, so a
 * folder set later applies from the next call. Keys pass through Normalized first, which lets both
 * slash styles reach the same entry.
 */
#include "platform/os/Settings.h"

#include "platform/os/Errors.h"
#include "platform/os/Internal.h"

#include <QMutex>
#include <QSettings>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace os {

namespace {

// Guards settingsFolder only, not access to the file.
QMutex settingsMutex;
QString settingsFolder;

// Registry paths use "\"; QSettings groups use "/".
QString Normalized(const QString& key)
{
    // "\Impressoras\\Dispositivos\" becomes "Impressoras/Dispositivos"; a key of slashes alone
    // becomes empty.
    QString k = QString(key).replace('\\', '/');
    while (k.contains("//"))
        k.replace("//", "/");
    while (k.startsWith('/'))
        k.remove(0, 1);
    while (k.endsWith('/'))
        k.chop(1);
    return k;
}

QSettings Open()
{
    return QSettings(SettingsFile(), QSettings::IniFormat);
}

} // namespace

QString SettingsFile()
{
    QString folder;
    {
        // Copies the folder under the lock, then builds the path without holding it.
        QMutexLocker lock(&settingsMutex);
        folder = settingsFolder;
    }
    if (folder.isEmpty())
        folder = detail::UserConfigFolder();
    return folder + "/Mor3Ug70.ini";
}

void SetSettingsFolder(const QString& folder)
{
    QMutexLocker lock(&settingsMutex);
    settingsFolder = folder;
}

QVariant ReadSetting(const QString& key, const QVariant& defaultValue)
{
    return Open().value(Normalized(key), defaultValue);
}

QString ReadSettingString(const QString& key, const QString& defaultValue)
{
    return ReadSetting(key, defaultValue).toString();
}

void WriteSetting(const QString& key, const QVariant& value)
{
    const QString k = Normalized(key);
    if (k.isEmpty())
        throw EOSError("Chave de configuração vazia.");
    QSettings settings = Open();
    settings.setValue(k, value);
    // Writes now, so that the status below reflects the file and a failure reaches the caller.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EOSError(QString("Não foi possível gravar a configuração em %1.").arg(settings.fileName()));
}

bool SettingExists(const QString& key)
{
    QSettings settings = Open();
    const QString k = Normalized(key);
    if (settings.contains(k))
        return true;
    // A key without a value of its own still exists when something is stored beneath it.
    settings.beginGroup(k);
    return !settings.allKeys().isEmpty();
}

void DeleteSetting(const QString& key)
{
    const QString k = Normalized(key);
    // Removing an empty key would make QSettings clear the whole file.
    if (k.isEmpty())
        return;
    QSettings settings = Open();
    settings.remove(k);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw EOSError(QString("Não foi possível gravar a configuração em %1.").arg(settings.fileName()));
}

QStringList SettingNames(const QString& key)
{
    QSettings settings = Open();
    // An empty key lists the top level.
    settings.beginGroup(Normalized(key));
    return settings.childKeys();
}

QStringList SettingSubKeys(const QString& key)
{
    QSettings settings = Open();
    settings.beginGroup(Normalized(key));
    return settings.childGroups();
}

} // namespace os
