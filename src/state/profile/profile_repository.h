#pragma once

#include "engine/core/ticks.h"
#include "framework/mvc/inject.h"
#include "framework/mvc/promise.h"
#include "state/profile/profile_files.h"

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

/// Where the saved game is kept. Its promises settle on the main thread.
class IProfileRepository {
public:
    virtual ~IProfileRepository() = default;

    /// The last save that can be read and holds a location; nothing if there is none.
    virtual std::shared_ptr<GameState> Read() = 0;
    virtual ValuePromise<std::shared_ptr<GameState>> ReadAsync() = 0;
    /// Stores the state as it is at this call, even if the disk is written later. A failure only rejects the promise.
    virtual Promise Write(const GameState& state, bool isAsync) = 0;
};

/// Keeps the saved game in the data folder, as Base64 of its XML, with the save before it as a backup.
/// All repositories of a run share the files, and each finishes its writes before it ends.
class ProfileRepositoryLocal final : public IProfileRepository, public Injectable {
public:
    void PostConstruct() override;

    std::shared_ptr<GameState> Read() override;
    ValuePromise<std::shared_ptr<GameState>> ReadAsync() override;
    Promise Write(const GameState& state, bool isAsync) override;

private:
    struct Store;

    std::shared_ptr<GameState> Choose(const ProfileFiles::Contents& contents) const;
    /// Beside a readable primary, the backup if it was saved later: saves that could not replace the primary went to
    /// it, and the primary may take saves again since. A backup that cannot be read is then only the save before the
    /// primary, which the next save replaces, so it is no fault to tell of.
    std::shared_ptr<GameState> LaterBackup(const std::optional<std::string>& content, const GameState& primary) const;
    /// Whether the text may hold a game saved after the moment: it does, or when it was saved cannot be told without
    /// reading it whole.
    bool MaySaveAfter(const std::optional<std::string>& content, Ticks moment) const;
    /// Nothing if the file holds no saved game, which is logged unless told otherwise.
    std::shared_ptr<GameState> Decode(const std::optional<std::string>& content, std::string_view role,
                                      bool isFaultTold = true) const;
    /// The work answers what is left to do on the main thread.
    void RunOnWorker(std::function<std::function<void()>()> work);

    Inject<shell::IAsyncOperationsResolver> _mainThread{this};
    Inject<IProfileSerializer> _serializer{this};
    Store* _store = nullptr;
    std::vector<std::future<void>> _workers;
};

} // namespace quayvale::state
