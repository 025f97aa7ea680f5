#pragma once

#include "base/Scope.h"
#include "logic/presentation/SoundBundler.h"

#include <string>

namespace ombrix {

class SoundChannel;

/// Plays one music at a time and any number of effects. A sound that cannot be played is logged and skipped.
///
///     SoundManager::instance().play(SoundBundler::SoundClick);
class SoundManager : public Singleton<SoundManager> {
public:
    void play(const std::string& sound);

    /// Loops it from its beginning, in place of the present music.
    void playBackgroundMusic(const std::string& sound);
    void stopBackgroundMusic();
    /// Goes on where the music was stopped.
    void resumeBackgroundMusic();

    bool getBackgroundMusic() const { return _isMusicOn; }
    /// Switching off stops the music; switching on starts nothing.
    void setBackgroundMusic(bool isOn);
    bool getSoundsFX() const { return _areEffectsOn; }
    void setSoundsFX(bool areOn) { _areEffectsOn = areOn; }

private:
    void startMusic(int position);

    bool _areEffectsOn = true;
    bool _isMusicOn = true;
    std::string _music;
    Ref<SoundChannel> _musicChannel;
    int _stopPosition = 0;
};

}
