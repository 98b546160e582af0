#pragma once

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"
#include "engine/core/ticks.h"

#include <string>
#include <vector>

namespace quayvale::inline engine {

/// What the application asks of the machine it runs on: the desktop's real answers, or a virtual machine's.
class IHost {
public:
    virtual ~IHost() = default;

    virtual Ticks UtcNow() const = 0;
    virtual Ticks LocalOffset() const = 0;
    /// A clock that counts suspensions and that nobody can set.
    virtual Ticks Uptime() const = 0;
    virtual Vec2 ScreenSize() const = 0;
    /// A language tag such as "en" or "zh_TW".
    virtual std::string DeviceLanguage() const = 0;
    virtual void OpenAddress(const std::string& address) = 0;
    virtual IAudioDevice& Audio() = 0;
    /// Where frames take no real time they must wait for a worker, or its answer comes in another frame in each run.
    virtual bool RunsInRealTime() const = 0;
};

/// A machine whose time passes only when told to, for tests and the driver.
class VirtualHost : public IHost {
public:
    Ticks UtcNow() const override { return utcNow; }
    Ticks LocalOffset() const override { return localOffset; }
    Ticks Uptime() const override { return uptime; }
    Vec2 ScreenSize() const override { return screenSize; }
    std::string DeviceLanguage() const override { return deviceLanguage; }
    void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
    IAudioDevice& Audio() override { return audio; }
    bool RunsInRealTime() const override { return runsInRealTime; }

    /// A negative duration sets the wall clock back; uptime only ever grows.
    void Advance(Ticks duration);

    Ticks utcNow = *CalendarTime{2026, 1, 31, 12}.ToTicks();
    Ticks localOffset = 0;
    Ticks uptime = 0;
    Vec2 screenSize{540, 960};
    std::string deviceLanguage = "en";
    std::vector<std::string> openedAddresses;
    VirtualAudioDevice audio;
    /// Lets workers run beside the frames, as on a real machine, for a test of what comes back late.
    bool runsInRealTime = false;
};

} // namespace quayvale::inline engine
