/*
 * Reads whole files and replaces them without ever exposing half-written content. `ReplaceFile`
 * has `WriteDraft` put the bytes into a separate file through `CreateFileDurably`, lets
 * `PutDraftInPlace` rename it over the target, and then calls `FlushFolder`. That order matters:
 * the bytes must be on the disk before the name points to them, and the folder can be flushed only
 * after the rename. `ReadTextFile` adds decoding to `ReadFile`.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <system_error>

namespace quayvale::inline engine {
namespace {

// Owns one descriptor and closes it at the end of the scope. Copying is ruled out because two
// owners would close the same number twice.
class FileDescriptor {
public:
    // `O_CLOEXEC` keeps the descriptor from programs started later. The mode 0644 counts only when
    // `flags` has `O_CREAT`.
    FileDescriptor(const std::filesystem::path& file, int flags)
        : _number(open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() {
        if (IsOpen()) {
            close(_number);
        }
    }

    // 0 is a valid descriptor; `open` reports failure as -1.
    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

/// Names tried for a draft before the write is given up. Only names that something else has are passed over.
constexpr int MostDraftNames = 1000;

// Call it straight after the failed call, before another one can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shift leaves the lead byte's marker in the low eight bits: C0, E0 or F0 for one, two or
    // three continuations. U+20AC takes two, so the lead is E0 | 2 = E2, and the loop adds 82 and
    // AC.
    text += static_cast<char>((0xFF80 >> continuations) | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
        text += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
    }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    constexpr char32_t Replacement = 0xFFFD;
    // An odd byte at the end is dropped.
    const std::size_t count = bytes.size() / 2;
    const auto unitAt = [&](std::size_t index) -> char32_t {
        // Without the cast to unsigned, a byte from 80 up could be negative and spoil the bits of
        // its neighbour.
        const auto first = static_cast<unsigned char>(bytes[2 * index]);
        const auto second = static_cast<unsigned char>(bytes[2 * index + 1]);
        return bigEndian ? first << 8 | second : second << 8 | first;
    };

    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        char32_t code = unitAt(index);
        if ((code & 0xFC00) == 0xD800 && index + 1 < count && (unitAt(index + 1) & 0xFC00) == 0xDC00) {
            // Joins a surrogate pair and steps over its second half: D83D DE00 gives 10000 + (3D
            // << 10 | 200) = 1F600, all in hexadecimal.
            code = 0x10000 + ((code & 0x3FF) << 10 | (unitAt(++index) & 0x3FF));
        } else if ((code & 0xF800) == 0xD800) {
            // Half a pair stands for no character. Only this unit is replaced; the next is read on
            // its own.
            code = Replacement;
        }
        AppendUtf8(text, code);
    }
    return text;
}

/// Whether the file is what a write that was cut short leaves behind: a regular file with no other name, and none of
/// the names leads to it, so that removing it changes no other file.
bool IsLeftOver(const std::filesystem::path& file, std::initializer_list<std::filesystem::path> names) {
    struct stat kind {};
    // `lstat` judges a link itself and not its target, so a link is never taken for a left-over.
    if (lstat(file.c_str(), &kind) != 0 || !S_ISREG(kind.st_mode) || kind.st_nlink != 1) {
        return false;
    }
    return std::ranges::none_of(names, [&](const std::filesystem::path& name) {
        // A name that does not exist yet makes the comparison fail, which counts as a different
        // file.
        std::error_code unreachable;
        return std::filesystem::equivalent(file, name, unreachable);
    });
}

} // namespace

std::filesystem::path ThroughLinks(std::filesystem::path name) {
    // As many as the system itself follows.
    constexpr int mostLinks = 40;
    for (int link = 0; link < mostLinks; ++link) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(name, error);
        // Reached on a name that is no link or does not exist, which is the normal end of the
        // walk.
        if (error) {
            break;
        }
        // A relative target starts from the link's own folder: /a/link pointing to b/c leads to
        // /a/b/c.
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    // Opening a pipe waits for a writer unless it is told not to.
    const FileDescriptor descriptor(file, O_RDONLY | O_NONBLOCK);
    struct stat kind {};
    // The check is made on the open descriptor and not on the name, so the file checked is the
    // file read even if the name changes hands in between.
    if (!descriptor.IsOpen() || fstat(descriptor.Number(), &kind) != 0 || !S_ISREG(kind.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> buffer;
    while (true) {
        const ssize_t count = read(descriptor.Number(), buffer.data(), buffer.size());
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            // A read may bring less than a full buffer; only a count of 0 marks the end. A read
            // interrupted by a signal is tried again.
            bytes.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadFile(file);
    return bytes ? std::optional(TextOfBytes(std::move(*bytes))) : std::nullopt;
}

std::string TextOfBytes(std::string bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return bytes.substr(3);
    }
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (bigEndian || bytes.starts_with("\xFF\xFE")) {
        return FromUtf16(std::string_view(bytes).substr(2), bigEndian);
    }
    // Without a mark the bytes are returned unchanged, and are not checked to be UTF-8.
    return bytes;
}

void CreateFileDurably(const std::filesystem::path& file, std::string_view bytes, std::error_code& error) noexcept {
    error.clear();
    {
        // The inner block closes the file before a failed one is unlinked below.
        const FileDescriptor descriptor(file, O_WRONLY | O_CREAT | O_EXCL);
        if (!descriptor.IsOpen()) {
            // Leaves without the `unlink` below, since the name may belong to a file that this
            // call did not create.
            error = LastError();
            return;
        }
        while (!bytes.empty() && !error) {
            const ssize_t count = write(descriptor.Number(), bytes.data(), bytes.size());
            if (count >= 0) {
                // `write` may take only part of the bytes, so the rest goes round again. Empty
                // input skips the loop and still creates a file.
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                error = LastError();
            }
        }
        if (!error && fsync(descriptor.Number()) != 0) {
            error = LastError();
        }
    }
    if (error) {
        unlink(file.c_str());
    }
}

std::filesystem::path WriteDraft(const std::filesystem::path& draft, std::string_view bytes,
                                 std::initializer_list<std::filesystem::path> names, const std::string& failure,
                                 const std::function<void(const std::filesystem::path& taken)>& onTaken) {
    for (int number = 1;; ++number) {
        const std::filesystem::path name =
            number == 1 ? draft : std::filesystem::path(draft.string() + '.' + std::to_string(number));
        if (IsLeftOver(name, names)) {
            std::error_code ignored;
            // A failed removal needs no handling: the creation then reports `file_exists` and the
            // next name is tried.
            std::filesystem::remove(name, ignored);
        }
        std::error_code error;
        CreateFileDurably(name, bytes, error);
        if (!error) {
            return name;
        }
        // Only a taken name is worth another try; a full disk, say, would fail under the next name
        // too. The last name tried ends in ".1000".
        if (error != std::errc::file_exists || number >= MostDraftNames) {
            throw std::filesystem::filesystem_error(failure, name, error);
        }
        if (onTaken) {
            onTaken(name);
        }
    }
}

void PutDraftInPlace(const std::filesystem::path& draft, const std::filesystem::path& file,
                     std::error_code& error) noexcept {
    // The rename swaps the content in one step, but works only within one file system, so the
    // draft has to be on the same one as the file.
    std::filesystem::rename(draft, file, error);
    if (error) {
        // A separate code, so that the clean-up does not overwrite the reason in `error`.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
    }
}

void PutDraftInPlace(const std::filesystem::path& draft, const std::filesystem::path& file) {
    std::error_code error;
    PutDraftInPlace(draft, file, error);
    if (error) {
        throw std::filesystem::filesystem_error("Cannot replace", file, error);
    }
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& draft) {
    // Made absolute first because a bare "a.txt" has an empty parent path, which could be neither
    // created nor flushed.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    // Passing `file` as a name to spare keeps `WriteDraft` from removing the target itself as a
    // left-over, should the draft's name lead to it.
    PutDraftInPlace(WriteDraft(draft, bytes, {file}, "Cannot write"), file);
    FlushFolder(folder);
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path draft = file;
    // Appends to the name itself, so "a.txt" becomes "a.txt.tmp" in the same folder, where the
    // rename stays within one directory.
    draft += ".tmp";
    ReplaceFile(file, bytes, draft);
}

void FlushFolder(const std::filesystem::path& folder) {
    const FileDescriptor descriptor(folder, O_RDONLY | O_DIRECTORY);
    // Best effort: a folder that cannot be opened or flushed is not reported, and the file has its
    // new name by then.
    if (descriptor.IsOpen()) {
        fsync(descriptor.Number());
    }
}

} // namespace quayvale::inline engine
