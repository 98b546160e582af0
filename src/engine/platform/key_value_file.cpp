/*
 * Parses the file once, on construction, into a sorted map that answers every read. `Set` and
 * `Delete` rewrite the whole file from that map, so comment lines, blank lines and the original
 * order do not survive a change.
 */
#include "engine/platform/key_value_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

#include <utility>

namespace quayvale::inline engine {

KeyValueFile::KeyValueFile(std::filesystem::path file) : _file(std::move(file)) {
    const std::string text = ReadTextFile(_file).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        const std::size_t separator = line.find('=');
        // The first "=" separates, so "a = b = c" gives the key "a" the value "b = c". Of
        // duplicate keys the last wins.
        if (separator != std::string_view::npos && !Trim(line).starts_with('#')) {
            _values[std::string(Trim(line.substr(0, separator)))] = Trim(line.substr(separator + 1));
        }
    }
}

bool KeyValueFile::HasKey(std::string_view key) const {
    return _values.contains(key);
}

std::string KeyValueFile::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(fallback);
}

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    const std::optional<std::int64_t> value = ParseInteger(GetString(key));
    // A number such as 3000000000 parses as 64 bits but does not fit an `int`, so it gives the
    // fallback too.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

void KeyValueFile::Set(std::string key, std::string value) {
    _values[std::move(key)] = std::move(value);
    Save();
}

void KeyValueFile::Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        Save();
    }
}

void KeyValueFile::FillFrom(const KeyValueFile& defaults) {
    // `insert` leaves existing keys alone. Nothing is saved here, but the next `Set` or `Delete`
    // writes the added defaults as well.
    _values.insert(defaults._values.begin(), defaults._values.end());
}

void KeyValueFile::Save() const {
    std::string text;
    for (const auto& [key, value] : _values) {
        text += fmt::format("{} = {}\n", key, value);
    }
    try {
        ReplaceFile(_file, text);
    } catch (const std::system_error& error) {
        // After a failed write the map keeps the change, and the next save tries again with
        // everything.
        Log::Error("KeyValueFile: {}", error.what());
    }
}

} // namespace quayvale::inline engine
