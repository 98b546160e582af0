/*
 * Keeps the loop that is wanted apart from the one that sounds. `PlayLoop` and `StopLoop` silence
 * the device and change `_loop`; `OnLateFrame` then starts what it finds there. One-shots go
 * straight to the device and leave no state behind.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/resources.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"

namespace quayvale::inline engine {
namespace {

IAudioDevice& Device() {
    return Application::Current().Host().Audio();
}

} // namespace

bool ParseField(std::string_view text, AudioClip& value) {
    value.file = Resources::FindFile(text, ".ogg").value_or(std::filesystem::path());
    // Empty text is a valid way to say no clip; other text must lead to a file.
    return text.empty() || !value.file.empty();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (IsActiveAndEnabled() && !clip.file.empty()) {
        Device().PlayOnce(clip.file, volume);
    }
}

void AudioSource::PlayLoop(AudioClip clip, float volume) {
    Silence();
    _loop = std::move(clip);
    _loopVolume = volume;
}

void AudioSource::StopLoop() {
    Silence();
    _loop = {};
}

void AudioSource::OnLateFrame() {
    if (!_isSounding && !_loop.file.empty()) {
        Device().StartLoop(_loop.file, _loopVolume);
        _isSounding = true;
    }
}

void AudioSource::OnDisabled() {
    Silence();
}

void AudioSource::Silence() {
    // One stop is sent for each start: a source that has started nothing must not cut off
    // another's loop, as the device has just one.
    if (std::exchange(_isSounding, false)) {
        Device().StopLoop();
    }
}

} // namespace quayvale::inline engine
