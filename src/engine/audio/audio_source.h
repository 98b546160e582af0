#pragma once

#include "engine/scene/component.h"

#include <filesystem>

namespace quayvale::inline engine {

/// An Ogg Vorbis file among the assets. An empty clip is silence.
struct AudioClip {
    std::filesystem::path file;
};

/// A resource path; empty for none.
bool ParseField(std::string_view text, AudioClip& value);

/// Plays clips while it is enabled. A loop begins to sound late in the frame, so one that is started and switched off
/// in the same breath is never heard; switched on again, it starts over.
class AudioSource final : public Component {
public:
    void PlayOneShot(const AudioClip& clip, float volume);
    void PlayLoop(AudioClip clip, float volume);
    void StopLoop();

private:
    void OnLateFrame() override;
    void OnDisabled() override;

    void Silence();

    AudioClip _loop;
    float _loopVolume = 1;
    bool _isSounding = false;
};

} // namespace quayvale::inline engine
