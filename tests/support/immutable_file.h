#pragma once

#include <filesystem>
#include <string>

namespace quayvale::test {

/// Makes a file one that nothing can change, rename or remove while this lasts, where the system lets it: as a sync
/// tool or a virus scanner may hold a player's file. Held so that it can only grow, it takes writes at its end alone.
/// A test that needs one skips where it cannot be had, and says why: `GTEST_SKIP() << file.Refusal()`.
class ImmutableFile {
public:
    enum class Hold { Whole, AppendOnly };

    explicit ImmutableFile(std::filesystem::path file, Hold hold = Hold::Whole);
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    ~ImmutableFile();

    bool IsHeld() const { return _isHeld; }
    /// Why the system would not hold it so, in its own words, such as an unprivileged user's or a file system's that
    /// keeps no such flag; empty if it is held.
    const std::string& Refusal() const { return _refusal; }

private:
    std::filesystem::path _file;
    int _flag;
    std::string _refusal;
    bool _isHeld = false;
};

} // namespace quayvale::test
