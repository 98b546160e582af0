#pragma once

#include "engine/audio/audio_device.h"

#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace quayvale::inline engine {

/// The machine's sound device. Without one, or for a file that it cannot play, it warns once and stays silent.
class Speakers final : public IAudioDevice {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    void PlayOnce(const std::filesystem::path& file, float volume) override;
    void StartLoop(const std::filesystem::path& file, float volume) override;
    void StopLoop() override;

private:
    bool _isOpen = false;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _clips;
    std::map<std::filesystem::path, std::shared_ptr<_Mix_Music>> _loops;
};

} // namespace quayvale::inline engine
