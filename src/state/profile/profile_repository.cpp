/*
 * Chooses which stored save plays, and writes new ones. A read takes the files' contents through
 * Choose, which decodes them, compares their stamps and hands a verdict back to ProfileFiles to
 * steer its next write. A write is numbered on the calling thread, then serialized and stored by
 * TrySave, there or on a worker, and Settle tells the outcome. The Store holds the counters that
 * reads and writes share.
 */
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
    // Null when nothing was thrown, which includes a save that was dropped because a later one had
    // already been written.
    std::exception_ptr error;
    ProfileFiles::Written written;
};

WriteOutcome TrySave(Application& application, ProfileFiles& files, const IProfileSerializer& serializer,
                     const GameState& game, std::uint64_t saveNumber) {
    // Exceptions are carried out as a value: the worker's future is never asked for its result, so
    // one that escaped there would go unseen and the promise would stay unsettled.
    try {
        const std::string xml = serializer.Serialize(game);
        // Checked before the files are touched, so an empty result cannot replace a good save.
        if (Trim(xml).empty()) {
            throw std::runtime_error(fmt::format("Player Profile file content is null or whitespace. [{}]", xml));
        }
        // Nothing is saved over what another game that plays the profile now has saved.
        application.RenewHold();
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
        Log::Error("ProfileRepositoryLocal: What of the profile could not be played is kept, and will not be deleted, "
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
    // Content that is nothing means a file that could not be read, which counts as holding
    // something. So nothing gives true, while an empty text or a lone line break gives false.
    return !content || !Trim(*content).empty();
}

std::string Describe(const SaveStamp& stamp) {
    return stamp.count    ? fmt::format("save {}", *stamp.count)
           : stamp.moment ? fmt::format("the save as of {}", FormatTimestamp(*stamp.moment))
                          : std::string("a save of unknown time");
}

} // namespace

// Tells whether the first save came after the other. If either has a count, moments are ignored
// and a missing count is 0: 7 against 5 is After, 5 against 5 is Before, and 3 against none is
// After.
SaveOrder OrderOf(const SaveStamp& save, const SaveStamp& other, Ticks now) {
    if (save.count || other.count) {
        return save.count.value_or(0) > other.count.value_or(0) ? SaveOrder::After : SaveOrder::Before;
    }
    if (!save.moment || !other.moment) {
        return SaveOrder::Unknown;
    }
    // Equal moments give Before, so a backup of the same age does not displace the save that would
    // play.
    if (*save.moment <= *other.moment) {
        return SaveOrder::Before;
    }
    // A later moment is believed only if it isn't in the future. With the other save at 100 and
    // now at 200, a save at 150 is After, but one at 250 is Unknown.
    return *save.moment <= now ? SaveOrder::After : SaveOrder::Unknown;
}

// Accepts plain XML as well as the Base64 that TrySave writes. Text that is neither throws, while
// Base64 that decodes to incomplete XML gives nothing, so Decode logs the first case but not the
// second.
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

// The save numbers and the ProfileFiles that compares them live and start over together. If only
// the numbers began again at 0, new saves would be dropped as overtaken until they caught up.
struct ProfileRepositoryLocal::Store final : SceneSystem {
    ProfileFiles files{Application::Current().DataFolder() / ProfileFiles::FolderName};
    // Orders the writes of this run only; it isn't stored in the profile, unlike the count below.
    std::uint64_t lastSaveNumber = 0;
    /// The highest count of a save that was read or written.
    std::uint64_t lastSaveCount = 0;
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
            // The capture reads the files at once, on the worker and inside the try. Only the
            // body, which runs Choose and so changes the Store's counters, is left for the main
            // thread.
            return [finish, contents = files.Read()] { finish(contents); };
        } catch (const std::exception&) {
            return [promise, error = std::current_exception()] { promise.Reject(error); };
        }
    });
    return promise;
}

Promise ProfileRepositoryLocal::Write(GameState& state, bool isAsync) {
    const Promise promise;
    try {
        std::uint64_t& count = state.MetaInformationState.SaveCount;
        // Goes above both the state's own count and the highest one seen, so the new save orders
        // after them: a state at 4 with 9 already seen is saved as 10. The state is changed before
        // it is serialized or copied, so the file carries the new count.
        count = _store->lastSaveCount = std::max(count, _store->lastSaveCount) + 1;
        // Taken in the order of the calls, so if a worker with number 3 gets to the files after
        // number 4 was written, its older game is dropped.
        const std::uint64_t saveNumber = ++_store->lastSaveNumber;
        Application& application = Application::Current();
        if (isAsync) {
            // The worker writes the game as it stands now, from a copy of its own, and lets go of that copy itself:
            // the game plays on meanwhile.
            RunOnWorker([&application, &files = _store->files, &serializer = *_serializer, game = state.Copy(),
                         saveNumber, promise]() mutable {
                const WriteOutcome outcome = TrySave(application, files, serializer, *game, saveNumber);
                game.reset();
                return [promise, outcome] { Settle(promise, outcome); };
            });
        } else {
            Settle(promise, TrySave(application, _store->files, *_serializer, state, saveNumber));
        }
    } catch (const std::exception&) {
        promise.Reject(std::current_exception());
    }
    return promise;
}

// The unfinished save, if there is one, stands in for the primary. The backup plays if that first
// choice gives no state, or if the backup proves to be later and can be decoded.
std::shared_ptr<GameState> ProfileRepositoryLocal::Choose(const ProfileFiles::Contents& contents) const {
    ProfileFiles::Verdict verdict;
    const bool isUnfinished = contents.unfinished.has_value();
    const std::string_view role = isUnfinished ? "unfinished" : "primary";
    std::optional<SaveStamp> stamp;
    // What a save that was cut off left may be only part of it, which is no fault.
    std::shared_ptr<GameState> state =
        Decode(isUnfinished ? contents.unfinished : contents.primary, role, !isUnfinished, &stamp);
    // A missing or blank primary isn't marked unreadable, so it isn't put aside.
    verdict.isPrimaryUnreadable = !state && !isUnfinished && HoldsSomething(contents.primary);
    if (!state) {
        state = Decode(contents.backup, "backup");
        verdict.isBackupKept = !state && HoldsSomething(contents.backup);
        verdict.isFromBackup = state != nullptr;
        stamp = state ? std::optional(SaveStampOf(*state)) : std::nullopt;
    } else if (contents.backup && HoldsSomething(contents.backup)) {
        // Decode takes the stamp from the text; if the text yields none, the decoded state
        // supplies it.
        const SaveStamp first = stamp.value_or(SaveStampOf(*state));
        std::shared_ptr<GameState> backup;
        // The backup is read whole only when its text does not tell that it is the save before.
        std::optional<SaveStamp> backupStamp = Peek(contents.backup);
        if (!backupStamp && (backup = Decode(contents.backup, "backup", false))) {
            backupStamp = SaveStampOf(*backup);
        }
        const SaveOrder order = backupStamp ? OrderOf(*backupStamp, first, Time::UtcNow()) : SaveOrder::Unknown;
        // A backup already decoded for its stamp is reused. If one known only by its stamp fails
        // to decode here, the next branch keeps it, as its order is still After.
        if (order == SaveOrder::After && (backup || (backup = Decode(contents.backup, "backup")))) {
            Log::Warning("ProfileRepositoryLocal: The backup is {}, after the {}, {}, so the game plays on from the "
                         "backup.",
                         Describe(*backupStamp), role, Describe(first));
            state = std::move(backup);
            stamp = backupStamp;
            verdict.isFromBackup = true;
        } else if (order != SaveOrder::Before) {
            // It may be the only copy of a later session, or something that this version cannot read.
            verdict.isBackupKept = true;
            if (backupStamp) {
                Log::Warning("ProfileRepositoryLocal: The backup, {}, cannot be told to come before the {}, {}, which "
                             "plays; it is kept aside before the next save.",
                             Describe(*backupStamp), role, Describe(first));
            }
        }
        // Counts even if the backup doesn't play. With a primary at 5 and an undecodable backup at
        // 8, the next save becomes 9, not 6, which would order before that backup.
        if (backupStamp && backupStamp->count) {
            _store->lastSaveCount = std::max(_store->lastSaveCount, *backupStamp->count);
        }
    }
    verdict.isFromUnfinished = isUnfinished && state && !verdict.isFromBackup;
    if (verdict.isFromUnfinished) {
        Log::Warning("ProfileRepositoryLocal: The last save was cut off before it took the name of {}, so the game "
                     "plays on from {}.",
                     ProfileFiles::FileNameProfile, contents.unfinishedFile.string());
    }
    if (stamp && stamp->count) {
        _store->lastSaveCount = std::max(_store->lastSaveCount, *stamp->count);
    }
    // The verdict goes with the contents it was drawn from, because ProfileFiles ignores it if a
    // save was written since that read.
    _store->files.Judge(contents, verdict);
    return state;
}

// Gets the stamp without deserializing the game. Any failure only means that the text doesn't tell
// its stamp, so it isn't logged.
std::optional<SaveStamp> ProfileRepositoryLocal::Peek(const std::optional<std::string>& content) const {
    try {
        const std::optional<std::string> xml = content ? ProfileXmlOf(*_serializer, *content) : std::nullopt;
        return xml ? SaveStampOf(*xml) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Gives null for content that cannot be played, and logs a thrown fault only if asked to. The
// stamp is assigned only on success, so a failed decode leaves the caller's value as it was.
std::shared_ptr<GameState> ProfileRepositoryLocal::Decode(const std::optional<std::string>& content,
                                                          std::string_view role, bool isFaultTold,
                                                          std::optional<SaveStamp>* stamp) const {
    // Declared outside the try so that the handler can log the decoded text; it is still empty if
    // decoding itself threw.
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
        if (state && stamp != nullptr) {
            *stamp = SaveStampOf(*xml);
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

// Runs the work on a thread of its own and passes the function that it returns to the main
// thread's resolver. The work must catch its own exceptions, or that function is never handed
// over.
void ProfileRepositoryLocal::RunOnWorker(std::function<std::function<void()>()> work) {
    // Only finished workers are let go: the destructor of a future from std::async waits for its
    // thread, so dropping a busy one would stall the caller.
    std::erase_if(_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _workers.push_back(std::async(
        std::launch::async, [work = std::move(work), &mainThread = *_mainThread] { mainThread.Resolve(work()); }));
    // When the host doesn't run in real time, the worker's result has been handed to the resolver
    // before this returns.
    if (!Application::Current().Host().RunsInRealTime()) {
        _workers.back().wait();
    }
}

} // namespace quayvale::state
