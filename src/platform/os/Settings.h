#pragma once
// The settings store that stands in for the registry: one ini file per user.
// Keys are written as registry paths ("Software/Drave/Mor3/Email\\Servidor"); "/" and "\" both separate levels.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace os {

// The ini file in use (the user's config folder unless SetSettingsFolder chose one).
QString SettingsFile();
// Keeps the settings in `folder` (tests: a temporary folder); "" goes back to the user's config folder.
void SetSettingsFolder(const QString& folder);

// The value at `key`, or `defaultValue` when absent.
QVariant ReadSetting(const QString& key, const QVariant& defaultValue = {});
// ReadSetting as text.
QString ReadSettingString(const QString& key, const QString& defaultValue = {});
// Stores `value` at `key` and writes the file at once; throws EOSError when the file cannot be written.
void WriteSetting(const QString& key, const QVariant& value);
// True when `key` holds a value or sub keys.
bool SettingExists(const QString& key);
// Removes the value at `key` and everything under it.
void DeleteSetting(const QString& key);
// The value names directly under `key`.
QStringList SettingNames(const QString& key);
// The sub keys directly under `key`.
QStringList SettingSubKeys(const QString& key);

} // namespace os
