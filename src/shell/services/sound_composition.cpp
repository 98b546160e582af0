/*
 * Plays the game's sounds in two layers. The lower one, SoundClipPlayer, owns the audio sources
 * and obeys the sound settings. Above it, MusicPlayer and UISoundPlayer each load a configuration
 * of clips, choose the clip and the volume, and pass both down. Neither checks the settings
 * itself, because switching a source on or off happens only in the lower layer.
 */
#include "shell/services/sound_composition.h"

#include "engine/assets/registry.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "shell/services/sound.h"
#include "shell/services/sound_signals.h"

namespace quayvale::shell {
namespace {

struct MusicConfiguration final : Asset {
    static constexpr std::string_view Location = "Sound/MusicConfiguration";

    void Describe(Fields& fields) override { fields("musicClip", musicClip); }

    AudioClip musicClip;
};

struct UISoundConfiguration final : Asset {
    static constexpr std::string_view Location = "Sound/UISoundConfiguration";

    // Each string names the field in the asset's data, so renaming one has to go together with the
    // assets that use it.
    void Describe(Fields& fields) override {
        fields("menuClose", menuClose);
        fields("menuOpen", menuOpen);
        fields("upgradeSuccessful", upgradeSuccessful);
        fields("craneUnlock", craneUnlock);
        fields("clickClip", clickClip);
    }

    AudioClip menuClose;
    AudioClip menuOpen;
    AudioClip upgradeSuccessful;
    AudioClip craneUnlock;
    AudioClip clickClip;
};

// Nothing refers to these two objects by name; they are here for what their construction does at
// start-up.
const AssetType<MusicConfiguration> musicConfigurationType;
const AssetType<UISoundConfiguration> uiSoundConfigurationType;

/// The game is still worth playing without its sounds.
template <class Configuration>
Configuration LoadOrSilence() {
    // The result is a copy, so a player keeps its own configuration. Without the asset, the
    // warning is logged once per call and each clip stays default-constructed; the players still
    // pass such a clip down as usual.
    if (const auto* configuration = Resources::Load<Configuration>(Configuration::Location)) {
        return *configuration;
    }
    Log::Warning("{}: there is no \"{}\"", TypeName<Configuration>(), Configuration::Location);
    return {};
}

/// Switches the two sources on and off with the player's settings. Both start switched on.
class SoundClipPlayer final : public ISoundClipPlayer, public Injectable {
public:
    void PostConstruct() override {
        SceneObject& object = SceneObject::Create("Sound Clip Player");
        // Effects and music get separate sources on one object, so that either can be switched
        // off, and music stopped, without touching the other. Both must exist before the listener
        // is added, since the handler uses them unchecked.
        _soundSourceSfx = &object.AddComponent<AudioSource>();
        _soundSourceMusic = &object.AddComponent<AudioSource>();
        _soundStateChanged->AddListener(this, &SoundClipPlayer::OnSoundStateChanged);
    }

    void PlayClip(const AudioClip& clip, float volume) override { _soundSourceSfx->PlayOneShot(clip, volume); }
    void PlayMusic(const AudioClip& clip, float volume) override { _soundSourceMusic->PlayLoop(clip, volume); }
    void StopMusic() override { _soundSourceMusic->StopLoop(); }

private:
    // Both flags are plain bools in the order the signal carries them, effects first; swapping
    // them would still compile and would switch the wrong source.
    void OnSoundStateChanged(bool sfxEnabled, bool musicEnabled) {
        _soundSourceSfx->SetEnabled(sfxEnabled);
        _soundSourceMusic->SetEnabled(musicEnabled);
    }

    Inject<SoundStateChangedSignal> _soundStateChanged{this};
    Handle<AudioSource> _soundSourceSfx;
    Handle<AudioSource> _soundSourceMusic;
};

class MusicPlayer final : public IMusicPlayer, public Injectable {
public:
    // Loaded once, when the player is constructed; later calls reuse the stored clip and do not
    // look the asset up again.
    void PostConstruct() override { _configuration = LoadOrSilence<MusicConfiguration>(); }

    void PlayMusicClip() override { _player->PlayMusic(_configuration.musicClip, Volume); }
    void Stop() override { _player->StopMusic(); }

private:
    static constexpr float Volume = 0.3f;

    Inject<ISoundClipPlayer> _player{this};
    MusicConfiguration _configuration;
};

class UISoundPlayer final : public IUISoundPlayer, public Injectable {
public:
    void PostConstruct() override { _configuration = LoadOrSilence<UISoundConfiguration>(); }

    void PlayButtonClick() override { _player->PlayClip(_configuration.clickClip, ClickVolume); }
    void PlayCloseMenu() override { _player->PlayClip(_configuration.menuClose, MenuVolume); }
    void PlayOpenMenu() override { _player->PlayClip(_configuration.menuOpen, MenuVolume); }
    // Purchases play the clip that the configuration calls upgradeSuccessful.
    void PlayPurchaseSound() override { _player->PlayClip(_configuration.upgradeSuccessful, SuccessVolume); }
    void PlayCraneUnlockSound() override { _player->PlayClip(_configuration.craneUnlock, SuccessVolume); }

private:
    // Volumes are fixed per kind of sound, within the range from 0 to 1: a click at 0.2 is quieter
    // than a menu at 0.25, and a purchase or crane unlock at 0.45 is the loudest.
    static constexpr float ClickVolume = 0.2f;
    static constexpr float MenuVolume = 0.25f;
    static constexpr float SuccessVolume = 0.45f;

    Inject<ISoundClipPlayer> _player{this};
    UISoundConfiguration _configuration;
};

} // namespace

void SoundComposition::Compose() {
    // As singletons shared across contexts, both players use the same SoundClipPlayer, so there is
    // one pair of sources and one on or off state for everything they play.
    Bind<IUISoundPlayer>().To<UISoundPlayer>().ToSingleton().CrossContext();
    Bind<ISoundClipPlayer>().To<SoundClipPlayer>().ToSingleton().CrossContext();
    Bind<IMusicPlayer>().To<MusicPlayer>().ToSingleton().CrossContext();
}

} // namespace quayvale::shell
