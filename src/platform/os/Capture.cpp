#include "platform/os/Capture.h"

#include "platform/os/Errors.h"

#include <QApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <algorithm>
#include <QIODevice>
#include <QString>

namespace os {

void SaveWindowJpeg(QWidget* window, const QString& path, int quality)
{
    if (!window)
        throw EOSError("Nenhuma janela para capturar.");
    const QPixmap picture = window->grab();
    // Written aside and renamed, so a failed capture never leaves half a picture.
    QSaveFile file(path);
    if (picture.isNull() || !file.open(QIODevice::WriteOnly)
        || !picture.save(&file, "JPG", std::clamp(quality, 0, 100)) || !file.commit())
        throw EOSError(QString("Não foi possível gravar a imagem da janela em %1.").arg(path));
}

bool SaveActiveWindowJpeg(const QString& path, int quality)
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window) {
        const auto tops = QApplication::topLevelWidgets();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            if ((*it)->isVisible() && (*it)->isWindow()) {
                window = *it;
                break;
            }
        }
    }
    if (!window)
        return false;
    SaveWindowJpeg(window, path, quality);
    return true;
}

} // namespace os
