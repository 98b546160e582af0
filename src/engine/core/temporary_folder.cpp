/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cstdlib>

namespace quayvale::inline engine {

TemporaryFolder::TemporaryFolder(std::string_view name) {
    std::string pattern = std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX");
    // Replaces the X's in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking the error here keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace quayvale::inline engine
