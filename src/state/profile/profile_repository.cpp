#include "state/profile/profile_repository.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/platform/time.h"
#include "engine/scene/scene.h"
#include "shell/loop/async_operations_resolver.h"
#include "state/model/game_state.h"
#include "state/profile/base64.h"
#include "state/profile/profile_serializer.h"
#include "state/profile/time_texts.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

/// What a write did, to be told on the main thread.
struct WriteOutcome {
    std::exception_ptr error;
    ProfileFiles::Written written;
};

WriteOutcome TryWrite(ProfileFiles& files, std::string_view xml, std::uint64_t saveNumber) {
    try {
        return {nullptr, files.Write(EncodeBase64(xml), saveNumber)};
    } catch (const std::exception&) {
        return {std::current_exception(), {}};
    }
}

void Settle(const Promise& promise, const WriteOutcome& outcome) {
    for (const std::string& trouble : outcome.written.troubles) {
        Log::Error("ProfileRepositoryLocal: {}", trouble);
    }
    if (!outcome.written.putAside.empty()) {
        std::vector<std::string> places;
        for (const std::filesystem::path& place : outcome.written.putAside) {
            places.push_back(place.string());
        }
        Log::Error("ProfileRepositoryLocal: What could not be read of the profile is kept, and will not be deleted, "
                   "as {}",
                   fmt::join(places, " and "));
    }
    if (outcome.error) {
        promise.Reject(outcome.error);
    } else {
        promise.Resolve();
    }
}

/// A file that holds nothing, or is missing, is no loss.
bool HoldsSomething(const std::optional<std::string>& content) {
    return !content || !Trim(*content).empty();
}

} // namespace

std::optional<std::string> ProfileXmlOf(const IProfileSerializer& serializer, std::string_view fileText) {
    if (serializer.CheckDataComplete(fileText)) {
        return std::string(fileText);
    }
    std::optional<std::string> bytes = DecodeBase64(fileText);
    if (!bytes) {
        throw std::runtime_error("The file is neither XML nor Base64");
    }
    // Tools that write XML to a byte stream often begin it with a byte-order mark.
    std::string xml = TextOfBytes(std::move(*bytes));
    return serializer.CheckDataComplete(xml) ? std::optional(std::move(xml)) : std::nullopt;
}

struct ProfileRepositoryLocal::Store final : SceneSystem {
    ProfileFiles files{Application::Current().DataFolder() / ProfileFiles::FolderName};
    std::uint64_t lastSaveNumber = 0;
};

void ProfileRepositoryLocal::PostConstruct() {
    _store = &Scene::Current().System<Store>();
}

std::shared_ptr<GameState> ProfileRepositoryLocal::Read() {
    return Choose(_store->files.Read());
}

ValuePromise<std::shared_ptr<GameState>> ProfileRepositoryLocal::ReadAsync() {
    const ValuePromise<std::shared_ptr<GameState>> promise;
    const Delegate<ProfileFiles::Contents> finish(
        this, [this, promise](const ProfileFiles::Contents& contents) { promise.Resolve(Choose(contents)); });
    RunOnWorker([&files = _store->files, finish, promise]() -> std::function<void()> {
        try {
            return [finish, contents = files.Read()] { finish(contents); };
        } catch (const std::exception&) {
            return [promise, error = std::current_exception()] { promise.Reject(error); };
        }
    });
    return promise;
}

Promise ProfileRepositoryLocal::Write(const GameState& state, bool isAsync) {
    const Promise promise;
    try {
        std::string xml = _serializer->Serialize(state);
        if (Trim(xml).empty()) {
            throw std::runtime_error(fmt::format("Player Profile file content is null or whitespace. [{}]", xml));
        }
        const std::uint64_t saveNumber = ++_store->lastSaveNumber;
        if (isAsync) {
            RunOnWorker([&files = _store->files, xml = std::move(xml), saveNumber, promise] {
                return [promise, outcome = TryWrite(files, xml, saveNumber)] { Settle(promise, outcome); };
            });
        } else {
            Settle(promise, TryWrite(_store->files, xml, saveNumber));
        }
    } catch (const std::exception&) {
        promise.Reject(std::current_exception());
    }
    return promise;
}

bool ProfileRepositoryLocal::MaySaveAfter(const std::optional<std::string>& content, Ticks moment) const {
    try {
        const std::optional<std::string> xml = content ? ProfileXmlOf(*_serializer, *content) : std::nullopt;
        const std::optional<Ticks> saved = xml ? SavedMomentOf(*xml) : std::nullopt;
        return xml && (!saved || *saved > moment);
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<GameState> ProfileRepositoryLocal::Choose(const ProfileFiles::Contents& contents) const {
    ProfileFiles::Verdict verdict;
    std::shared_ptr<GameState> state = Decode(contents.primary, "primary");
    verdict.isPrimaryUnreadable = !state && HoldsSomething(contents.primary);
    if (!state) {
        state = Decode(contents.backup, "backup");
        verdict.isBackupUnreadable = !state && HoldsSomething(contents.backup);
        verdict.isFromBackup = state != nullptr;
    } else if (std::shared_ptr<GameState> later = LaterBackup(contents.backup, *state)) {
        state = std::move(later);
        verdict.isFromBackup = true;
    }
    _store->files.Judge(contents, verdict);
    return state;
}

std::shared_ptr<GameState> ProfileRepositoryLocal::LaterBackup(const std::optional<std::string>& content,
                                                               const GameState& primary) const {
    const Ticks primarySaved = primary.MetaInformationState.ModificationTimestamp;
    if (!MaySaveAfter(content, primarySaved)) {
        return nullptr;
    }
    std::shared_ptr<GameState> backup = Decode(content, "backup", false);
    const Ticks saved = backup ? backup->MetaInformationState.ModificationTimestamp : 0;
    // A backup saved after this moment tells of a clock set back since: by its time it cannot be told later.
    if (saved <= primarySaved || saved > Time::UtcNow()) {
        return nullptr;
    }
    Log::Warning("ProfileRepositoryLocal: The backup was saved as of {}, after the primary as of {}, so the game plays "
                 "on from the backup.",
                 FormatTimestamp(saved), FormatTimestamp(primarySaved));
    return backup;
}

std::shared_ptr<GameState> ProfileRepositoryLocal::Decode(const std::optional<std::string>& content,
                                                          std::string_view role, bool isFaultTold) const {
    std::optional<std::string> xml;
    try {
        if (!content) {
            throw std::runtime_error("The file cannot be read");
        }
        xml = ProfileXmlOf(*_serializer, *content);
        std::shared_ptr<GameState> state = xml ? _serializer->Deserialize(*xml) : nullptr;
        // Such as a later version's file: a new player would save over a whole game.
        if (state && state->PlayfieldStates.empty()) {
            throw std::runtime_error("The profile holds no location");
        }
        return state;
    } catch (const std::exception& error) {
        if (!isFaultTold) {
            return nullptr;
        }
        Log::Error("ProfileRepositoryLocal: Error while trying to Deserialize {} profile save file.\nError:{}\n"
                   "StackTrace:\nFileContent:{}",
                   role, error.what(), xml.value_or(""));
        return nullptr;
    }
}

void ProfileRepositoryLocal::RunOnWorker(std::function<std::function<void()>()> work) {
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _workers.push_back(std::async(
        std::launch::async, [work = std::move(work), &mainThread = *_mainThread] { mainThread.Resolve(work()); }));
    if (!Application::Current().Host().RunsInRealTime()) {
        _workers.back().wait();
    }
}

} // namespace quayvale::state
