#include "state/config/configuration_sources.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "shell/services/analytics/analytics.h"

namespace quayvale::state {

namespace {

constexpr std::string_view BuiltInRoot = "Configuration/Local";
constexpr std::string_view ManifestName = "ConfigManifest";
constexpr std::string_view SheetFolder = "Sheet";
constexpr int CacheDurationMinutes = 30;

struct ManifestEntry {
    std::string path;
    std::string folder;
};

std::vector<ManifestEntry> ReadManifest(std::string_view text) {
    std::vector<ManifestEntry> entries;
    const std::string lines = ReplaceAll(text, "\r", "\n");
    for (const std::string_view line : Split(lines, '\n')) {
        if (line.empty() || Contains(line, ManifestName)) {
            continue;
        }
        const std::vector<std::string_view> parts = Split(line, '\\');
        if (parts.size() < 2) {
            throw std::invalid_argument(fmt::format("The manifest line \"{}\" names no folder.", line));
        }
        const std::string_view resource = Contains(parts.back(), ".") ? line.substr(0, line.rfind('.')) : line;
        entries.push_back({fmt::format("{}{}", BuiltInRoot, resource), std::string(parts[parts.size() - 2])});
    }
    return entries;
}

void AddToJsonGroup(ConfigurationFiles& groups, const std::string& folder, const std::string& text) {
    const auto group = std::ranges::find(groups, folder, &ConfigurationFiles::value_type::first);
    if (group == groups.end()) {
        groups.emplace_back(folder, text);
    } else {
        group->second += ",\n" + text;
    }
}

/// The sheets, and after them one JSON array for each other folder.
ConfigurationFiles LoadListedFiles(const std::vector<ManifestEntry>& entries) {
    ConfigurationFiles files;
    ConfigurationFiles jsonGroups;
    for (const ManifestEntry& entry : entries) {
        std::optional<TextResource> resource = Resources::LoadText(entry.path);
        if (!resource) {
            Log::Error("DefaultConfigurationLoader: Unable to load {} defined in manifest. This is an indication that "
                       "Manifest in not up-to-date.",
                       entry.path);
        } else if (entry.folder == SheetFolder) {
            files.emplace_back(std::move(resource->name), std::move(resource->text));
        } else {
            AddToJsonGroup(jsonGroups, entry.folder, resource->text);
        }
    }
    for (const auto& [folder, items] : jsonGroups) {
        files.emplace_back(folder, "[\n" + items + "]\n");
    }
    return files;
}

std::filesystem::path CreateBackupFolder() {
    std::filesystem::path folder = Application::Current().DataFolder() / "Config";
    std::filesystem::create_directories(folder);
    return folder;
}

/// File names come from the network, and must not lead out of the folder.
bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

} // namespace

void DefaultConfigurationLoader::TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) {
    if (source != ConfigSource::Local) {
        Log::Error("DefaultConfigurationLoader: Received request to load configuration from {}. This source type is "
                   "not supported.",
                   EnumName(source));
        onResult({});
        return;
    }
    const std::optional<TextResource> manifest = Resources::LoadText(fmt::format("{}/{}", BuiltInRoot, ManifestName));
    if (!manifest) {
        Log::Error("DefaultConfigurationLoader: Unable to load Manifest file for {}.", EnumName(source));
        onResult({});
        return;
    }
    onResult({true, LoadListedFiles(ReadManifest(manifest->text))});
}

void RemoteConfigurationProviderCloud::TryLoadConfiguration(ConfigSource source, Delegate<ConfigFetchResult> onResult) {
    if (source != ConfigSource::RemoteCloud) {
        Log::Error("RemoteConfigurationProviderCloud: Can't handle {} source.", EnumName(source));
        onResult({});
        return;
    }
    RemoteFetchSettings settings;
    settings.cacheExpiry = Application::Current().IsDevelopmentBuild() ? 0 : CacheDurationMinutes * TicksPerMinute;
    Services::Current().remoteConfiguration->Fetch(
        settings, {this, [this, onResult](const std::optional<RemoteValues>& values) { onResult(ResultOf(values)); }});
}

ConfigFetchResult RemoteConfigurationProviderCloud::ResultOf(const std::optional<RemoteValues>& values) const {
    if (!values) {
        return {};
    }
    if (values->empty()) {
        Log::Error("RemoteConfigurationProviderCloud: Config fetch was successful, but no keys were detected.");
        return {};
    }

    ConfigurationFiles files;
    for (const auto& [key, value] : *values) {
        if (Trim(value).empty()) {
            _errors->LogError(
                fmt::format("RemoteConfigurationProviderCloud: Received file {} with empty string value!", key));
        } else {
            files.emplace_back(key, ReplaceAll(value, "/endrow", "\n"));
        }
    }
    return {true, std::move(files)};
}

std::optional<ConfigurationFiles> ConfigurationIO::Load() const {
    ConfigurationFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(CreateBackupFolder())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::optional<std::string> text = ReadTextFile(entry.path());
        if (!text) {
            throw std::runtime_error(fmt::format("{} cannot be read.", entry.path().string()));
        }
        files.emplace_back(entry.path().filename().string(), std::move(*text));
    }
    std::ranges::sort(files);
    return files.empty() ? std::nullopt : std::optional(std::move(files));
}

void ConfigurationIO::Save(const ConfigurationFiles& files) {
    const std::filesystem::path folder = CreateBackupFolder();
    // Drafted outside the folder, where a later load cannot mistake half a file for a sheet.
    const std::filesystem::path draft = folder.string() + ".tmp";
    for (const auto& [name, text] : files) {
        if (IsPlainName(name) && ReadFile(folder / name) != text) {
            ReplaceFile(folder / name, text, draft);
        }
    }
}

} // namespace quayvale::state
