#pragma once

#include <filesystem>
#include <string_view>

namespace quayvale::inline engine {

/// A folder that is removed with everything in it. Its name begins with `name` and a dash, so that whoever finds one
/// left by a kill can tell whose it was.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view name = "temporary");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace quayvale::inline engine
