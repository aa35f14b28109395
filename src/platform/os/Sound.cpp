/*
 * Starts a command-line audio player for a sound file and reports failure as false. The player is
 * looked up on first use and kept in one variable shared by the getter and the two setters, under
 * one mutex. PlaySound takes its own copy through SoundPlayer and starts the process after the
 * lock is released.
 */
#include "platform/os/Sound.h"

#include "platform/os/Process.h"
#include "platform/os/Station.h"

#include <QFileInfo>
#include <QMutex>
#include <optional>
#include <QList>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace os {

namespace {

QMutex soundMutex;
// No value means not searched yet; an empty list means silence, whether chosen or because the
// search found nothing, and is not searched again.
std::optional<QStringList> chosenPlayer;

QStringList SearchPlayer()
{
    static const QList<QStringList> players = {{"aplay", "-q"}, {"paplay"}, {"pw-play"}};
    for (const QStringList& player : players) {
        const QString path = FindProgram(player.first());
        if (!path.isEmpty())
            return QStringList{path} + player.mid(1);
    }
    return {};
}

} // namespace

QStringList SoundPlayer()
{
    QMutexLocker lock(&soundMutex);
    if (!chosenPlayer)
        chosenPlayer = SearchPlayer();
    return *chosenPlayer;
}

void SetSoundPlayer(const QStringList& command)
{
    QMutexLocker lock(&soundMutex);
    chosenPlayer = command;
}

void SetSoundPlayerDefault()
{
    QMutexLocker lock(&soundMutex);
    chosenPlayer.reset();
}

bool PlaySound(const QString& fileName)
{
    // A beep is a courtesy: nothing about it may stop the user's action.
    try {
        const QString path = ProgramFile(fileName);
        const QStringList player = SoundPlayer();
        if (player.isEmpty() || !QFileInfo(path).isFile())
            return false;
        StartDetached(player.first(), player.mid(1) << path);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace os
