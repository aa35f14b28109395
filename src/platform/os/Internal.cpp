#include "platform/os/Internal.h"

#include "platform/os/Errors.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <QFileInfo>
#include <QString>

namespace os::detail {

void MakePrivateFolder(const QString& folder)
{
    const QString absolute = QDir(folder).absolutePath();
    if (QFileInfo(absolute).isDir())
        return;
    MakePrivateFolder(QFileInfo(absolute).absolutePath());
    if (::mkdir(QFile::encodeName(absolute).constData(), 0700) != 0 && !QFileInfo(absolute).isDir())
        throw EOSError(QString("Não foi possível criar a pasta %1.").arg(absolute));
}

QString UserConfigFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    const QString folder = base + "/Drave";
    MakePrivateFolder(folder);
    // Our own folder holds the protection key: no one else may even list it.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

} // namespace os::detail
