#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace quayvale::inline engine {

/// Where sound goes: one loop at a time, and any number of short clips over it. Volumes run from 0 to 1.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual void PlayOnce(const std::filesystem::path& file, float volume) = 0;
    virtual void StartLoop(const std::filesystem::path& file, float volume) = 0;
    virtual void StopLoop() = 0;
};

/// Makes no sound, and remembers what would have been heard.
class VirtualAudioDevice final : public IAudioDevice {
public:
    struct Sound {
        std::filesystem::path file;
        float volume = 0;
    };

    void PlayOnce(const std::filesystem::path& file, float volume) override { played.push_back({file, volume}); }
    void StartLoop(const std::filesystem::path& file, float volume) override {
        loop = played.emplace_back(Sound{file, volume});
    }
    void StopLoop() override { loop.reset(); }

    std::vector<Sound> played;
    std::optional<Sound> loop;
};

} // namespace quayvale::inline engine
