#pragma once
// Short sounds of the program folder ("BeepErro.wav", "BeepOK.wav"); silent where no audio player exists.
#include <QString>
#include <QStringList>

namespace os {

// Plays a sound file of the program folder (found case-insensitively) with the first audio player found,
// detached; true when a player was started. Never raises: a missing file or player is silence.
bool PlaySound(const QString& fileName);
// The player command in use (program and leading arguments); empty when none exists on this station.
QStringList SoundPlayer();
// Chooses the player (tests); an empty list means none (silence); SetSoundPlayerDefault goes back to the search.
void SetSoundPlayer(const QStringList& command);
// Goes back to looking for aplay, paplay or pw-play.
void SetSoundPlayerDefault();

} // namespace os
