#pragma once

namespace quayvale::inline engine {
struct AudioClip;
}

namespace quayvale::shell {

/// Owns the game's two audio sources, for effects and for music. Volumes run from 0 to 1.
class ISoundClipPlayer {
public:
    virtual ~ISoundClipPlayer() = default;

    virtual void PlayClip(const AudioClip& clip, float volume) = 0;
    virtual void PlayMusic(const AudioClip& clip, float volume) = 0;
    virtual void StopMusic() = 0;
};

class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    /// Starts the music over. It is heard only while music is switched on.
    virtual void PlayMusicClip() = 0;
    virtual void Stop() = 0;
};

class IUISoundPlayer {
public:
    virtual ~IUISoundPlayer() = default;

    virtual void PlayButtonClick() = 0;
    virtual void PlayCloseMenu() = 0;
    virtual void PlayOpenMenu() = 0;
    virtual void PlayPurchaseSound() = 0;
    virtual void PlayCraneUnlockSound() = 0;
};

} // namespace quayvale::shell
