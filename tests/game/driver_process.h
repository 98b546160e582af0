#pragma once

#include "engine/core/temporary_folder.h"

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quayvale::test {

/// The driver in a process of its own, whose output and log are read line by line as they come. It is killed if it
/// is still running at the end. Its temporary folder lies within one of this object's own, which goes with it, so
/// that a driver killed before it could clean up after itself leaves nothing behind.
class DriverProcess {
public:
    /// The driver that was built with the tests, or the one that `QUAYVALE_DRIVE` names. A file limit makes every write
    /// beyond that size fail, as on a full disk. Bound by permissions, it reads and writes only what they let its user,
    /// as a player's game does, even where the tests run with the powers of the system's administrator.
    explicit DriverProcess(const std::vector<std::string>& arguments, std::optional<rlim_t> fileLimit = {},
                           bool isBoundByPermissions = false);

    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess();

    /// Nothing once the process has ended, or if no line came in time.
    std::optional<std::string> NextLine(std::chrono::milliseconds patience);
    /// Whether all of its output has been read.
    bool HasEnded() const { return _isAtEnd; }

    void Kill();
    /// Stops it where it stands, as a machine busy with something else would, and returns once it has stopped; or lets
    /// it go on.
    void Hold(bool isHeld);
    /// The exit code, or 128 and the signal.
    int Wait();

    /// Its resident memory now; nothing once it has ended.
    std::optional<long> ResidentKilobytes() const;
    /// The most it ever held, known once it has been waited for.
    long PeakKilobytes() const { return _peakKilobytes; }

private:
    TemporaryFolder _temporary{"quayvale-drive"};
    pid_t _process = -1;
    int _lines = -1;
    std::string _unread;
    bool _isAtEnd = false;
    std::optional<int> _status;
    long _peakKilobytes = 0;
};

} // namespace quayvale::test
