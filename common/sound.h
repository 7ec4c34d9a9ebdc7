#pragma once
// Music and sound effects that obey the player's switches ("music", "sound"). Effect names are paths
// without extension ("sound/Button"); the file played is the name plus ".ogg".

#include <string>

#include "common/profile_keys.h"

namespace common {

// Flips one of the player's switches ("sound", "music") and gives its new state. One switched on with
// its volume ("soundval", "musicval") all but silent comes back at full volume, so that switching on
// is heard.
bool flipSwitch(const BoolKey& on, const FloatKey& volume);

// Starts "sound/music.mp3" looping at volume 0.6 when music is on and not already playing; stops it
// (keeping it loaded) when music is off. Music that already plays is left as it is.
void playBgMusic();

// The main effect player: plays once at full gain when sound is on.
void playSoundEffect(const std::string& name);
// Preloads whatever the switches say, so that switching sound on later costs no load.
void preLoadSoundEffect(const std::string& name);
void setSoundEffectVal(float volume);
void setMusicVal(float volume);

// The second effect player, kept apart so that a burst of main effects cannot cut its sounds off
// (the card table plays "sound/Setcard" on it).
void preloadSound(const std::string& name);
void playSound(const std::string& name);

// The effects every screen may play at once, preloaded at launch.
void preloadLaunchSoundEffects();

}  // namespace common
