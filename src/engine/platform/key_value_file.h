#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quayvale::inline engine {

/// Keys and values from a text file of "key = value" lines, in which "#" starts a comment line.
/// A missing file is an empty one.
class KeyValueFile {
public:
    KeyValueFile() = default;
    explicit KeyValueFile(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    /// Changes are written to the file at once.
    void Set(std::string key, std::string value);
    void Delete(std::string_view key);

    /// Takes from `defaults` the keys that this file lacks.
    void FillFrom(const KeyValueFile& defaults);

private:
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace quayvale::inline engine
