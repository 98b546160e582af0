#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace quayvale::inline engine {

/// Another game is running on the data folder, or on a folder within it that it saves into. Its message is one line,
/// for the terminal.
class DataFolderInUse : public std::runtime_error {
public:
    /// `held` is the folder that the other game holds, which may be the data folder itself.
    DataFolderInUse(const std::filesystem::path& folder, const std::filesystem::path& held);
};

/// Holds a data folder, and the folders within it that a game saves into, for one running game, so that a second game
/// started on any of them stops before it reads or writes anything there. The hold is the system's lock on each folder
/// itself, wherever its name and links lead, so no other path to it, and nothing done to the files in it, lets a
/// second game in. It ends with the process however it ends, a crash or a kill included: nobody is ever locked out by
/// a game that is gone. Only one hold of a folder can exist, in this process as in any other.
///
/// A folder that can be neither made nor opened, or that the system cannot lock, is played without a hold, which the
/// log tells with the system's reason.
class DataFolderLock {
public:
    /// Makes the folders that are missing. `within` are names of folders in `folder`, which may be links.
    /// Throws `DataFolderInUse` while another game holds one of them.
    explicit DataFolderLock(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& within = {});
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

    /// How many of the folders are held.
    std::size_t HeldCount() const { return _descriptors.size(); }

private:
    /// Adds the hold of one folder, unless it is one already held under another name.
    void Hold(const std::filesystem::path& folder, const std::filesystem::path& dataFolder);
    void Release();

    std::vector<int> _descriptors;
};

} // namespace quayvale::inline engine
