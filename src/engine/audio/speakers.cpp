/*
 * Plays sounds through SDL_mixer, short clips as chunks and the loop as music. A file is loaded at
 * its first use and kept until the destructor runs. If the device did not open, nothing is loaded
 * and the calls do nothing.
 */
#include "engine/audio/speakers.h"

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace quayvale::inline engine {
namespace {

constexpr int SamplesPerSecond = 44'100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AnyChannel = -1;
constexpr int Endlessly = -1;

// Volumes outside 0 to 1 are clamped first; 0.5 becomes 64, half of `MIX_MAX_VOLUME`.
int MixerVolume(float volume) {
    return Saturate<int>(std::round(Clamp01(volume) * MIX_MAX_VOLUME));
}

template <class Sound>
Sound* LoadOnce(std::map<std::filesystem::path, std::shared_ptr<Sound>>& loaded, const std::filesystem::path& file,
                Sound* (*load)(const char*), void (*release)(Sound*)) {
    // The entry is made, holding null, before the load is tried. A file that fails keeps its null,
    // so later calls return here without reading it or warning again.
    const auto [entry, isNew] = loaded.try_emplace(file);
    if (!isNew) {
        return entry->second.get();
    }
    if (Sound* sound = load(file.c_str())) {
        entry->second.reset(sound, release);
    } else {
        Log::Warning("Speakers: cannot play {}: {}", file.string(), Mix_GetError());
    }
    return entry->second.get();
}

} // namespace

Speakers::Speakers() : _isOpen(Mix_OpenAudio(SamplesPerSecond, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) == 0) {
    if (!_isOpen) {
        Log::Warning("Speakers: the game runs silent: {}", Mix_GetError());
    }
}

Speakers::~Speakers() {
    // Chunks and music have to be freed while the mixer is open. Left to the members' own
    // destructors, that would happen after `Mix_CloseAudio`.
    _clips.clear();
    _loops.clear();
    if (_isOpen) {
        Mix_CloseAudio();
    }
    Mix_Quit();
}

void Speakers::PlayOnce(const std::filesystem::path& file, float volume) {
    Mix_Chunk* clip = _isOpen ? LoadOnce(_clips, file, Mix_LoadWAV, Mix_FreeChunk) : nullptr;
    if (clip != nullptr) {
        Mix_VolumeChunk(clip, MixerVolume(volume));
        // Zero is the number of repeats, so the clip sounds once; if no channel is free, it is
        // dropped.
        Mix_PlayChannel(AnyChannel, clip, 0);
    }
}

void Speakers::StartLoop(const std::filesystem::path& file, float volume) {
    Mix_Music* loop = _isOpen ? LoadOnce(_loops, file, Mix_LoadMUS, Mix_FreeMusic) : nullptr;
    if (loop != nullptr) {
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(loop, Endlessly);
    }
}

void Speakers::StopLoop() {
    if (_isOpen) {
        Mix_HaltMusic();
    }
}

} // namespace quayvale::inline engine
