#pragma once

#include "engine/core/ticks.h"
#include "framework/mvc/inject.h"
#include "framework/mvc/promise.h"
#include "state/profile/profile_files.h"
#include "state/profile/profile_serializer.h"

#include <future>

namespace quayvale::shell {
class IAsyncOperationsResolver;
}

namespace quayvale::state {

class GameState;
class IProfileSerializer;

/// The XML in the text of a profile file, which is Base64 of it or the XML itself. Nothing if the text holds no saved
/// game; throws if it is neither XML nor Base64.
std::optional<std::string> ProfileXmlOf(const IProfileSerializer& serializer, std::string_view fileText);

/// Where one save stands beside another.
enum class SaveOrder { Before, After, Unknown };

/// Where the save with the first stamp stands beside the other, as far as the stamps tell. Saves that are both counted
/// are in the order of their counts, and a counted save comes after one that is not, whatever the clock did. Two that
/// are not counted are in the order of their moments, where both were set and read, unless the later is ahead of the
/// moment now: then a clock was set back since, and their order cannot be told by it.
SaveOrder OrderOf(const SaveStamp& save, const SaveStamp& other, Ticks now);

/// Where the saved game is kept. Its promises settle on the main thread.
class IProfileRepository {
public:
    virtual ~IProfileRepository() = default;

    /// The last save that can be read and holds a location; nothing if there is none.
    virtual std::shared_ptr<GameState> Read() = 0;
    virtual ValuePromise<std::shared_ptr<GameState>> ReadAsync() = 0;
    /// Counts the state as the save after the last one that was read or written, and stores it as it is at this call,
    /// even if the disk is written later. A failure only rejects the promise.
    virtual Promise Write(GameState& state, bool isAsync) = 0;
};

/// Keeps the saved game in the data folder, as Base64 of its XML, with the save before it as a backup.
/// All repositories of a run share the files, and each finishes its writes before it ends.
class ProfileRepositoryLocal final : public IProfileRepository, public Injectable {
public:
    void PostConstruct() override;

    std::shared_ptr<GameState> Read() override;
    ValuePromise<std::shared_ptr<GameState>> ReadAsync() override;
    Promise Write(GameState& state, bool isAsync) override;

private:
    struct Store;

    /// Plays the later of the two files, or the one that can be read, and decides what the next write does with the
    /// one that does not play. Where nothing has the primary's name, the save that was cut off before it took the name
    /// stands in its place.
    std::shared_ptr<GameState> Choose(const ProfileFiles::Contents& contents) const;
    /// Nothing if the file holds no saved game, which is logged unless told otherwise. The stamp is the one in its
    /// text, where that can be told without reading it whole.
    std::shared_ptr<GameState> Decode(const std::optional<std::string>& content, std::string_view role,
                                      bool isFaultTold = true, std::optional<SaveStamp>* stamp = nullptr) const;
    /// The stamp in the file's text, without reading it whole.
    std::optional<SaveStamp> Peek(const std::optional<std::string>& content) const;
    /// The work answers what is left to do on the main thread.
    void RunOnWorker(std::function<std::function<void()>()> work);

    Inject<shell::IAsyncOperationsResolver> _mainThread{this};
    Inject<IProfileSerializer> _serializer{this};
    Store* _store = nullptr;
    std::vector<std::future<void>> _workers;
};

} // namespace quayvale::state
