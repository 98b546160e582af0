#pragma once

#include <filesystem>
#include <stdexcept>

namespace quayvale::inline engine {

/// Another game is running on the data folder. Its message is one line, for the terminal.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::filesystem::path& folder);

    /// What the player is told in a window, in lines that a small one holds.
    static constexpr std::string_view PlayerMessage = "Quayvale is already running.\n"
                                                      "Two games at once would save over each other's progress.\n"
                                                      "Close the other game first, then start again.";
};

/// Holds a data folder for one running game, so that a second game started on it stops before it reads or writes
/// anything there. The hold is the system's lock on a file in the folder, which ends with the process however it ends,
/// a crash or a kill included: nobody is ever locked out by a game that is gone. Only one hold of a folder can exist,
/// in this process as in any other.
///
/// A folder in which the lock's file can be neither made nor opened is played without a hold: nothing can be saved
/// there either, so a second game cannot harm it.
class DataFolderLock {
public:
    static constexpr std::string_view FileName = "running.lock";

    /// Throws `DataFolderInUse` while another game holds the folder.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

    bool IsHeld() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

} // namespace quayvale::inline engine
