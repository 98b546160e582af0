/*
 * Starts a program in a child process, with its standard output and standard error joined in one
 * pipe, and keeps the reading end. Lines are cut from what arrives there, and bytes beyond a line
 * wait in `_unread` for the next call. The system reports a child's end only once, so whichever
 * call collects it stores the result in `_status`, which waiting, holding and the destructor look
 * at first.
 */
#include "game/driver_process.h"

#include "engine/core/text.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

namespace quayvale::test {

DriverProcess::DriverProcess(const std::vector<std::string>& arguments, std::optional<rlim_t> fileLimit,
                             bool isBoundByPermissions) {
    const char* program = std::getenv("QUAYVALE_DRIVE");
    std::vector<std::string> words{program != nullptr ? program : QUAYVALE_DRIVE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // `argv` and `envp` point into the strings themselves, so neither list of strings may change
    // once its pointers are taken.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables{"TMPDIR=" + _temporary.Path().string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) {
            variables.emplace_back(*variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    int lines[2];
    // Both ends close at exec, but the copies that `dup2` makes do not, so the program keeps the
    // pipe only as its two output streams.
    if (pipe2(lines, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }

    // Only calls that are safe between fork and exec.
    _process = fork();
    if (_process == 0) {
        dup2(lines[1], STDOUT_FILENO);
        dup2(lines[1], STDERR_FILENO);
        // Going over the limit raises SIGXFSZ, which kills by default. Ignored, which lasts
        // through exec, it lets the write fail with an error instead.
        if (fileLimit) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = *fileLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        }
        if (isBoundByPermissions) {
            // The program that it starts has only the powers that are left.
            prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
            prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While this copy of the writing end stayed open, `read` would never report the end of the
    // output.
    close(lines[1]);
    _lines = lines[0];
    if (_process < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
}

DriverProcess::~DriverProcess() {
    if (!_status) {
        Kill();
    }
    close(_lines);
}

std::optional<std::string> DriverProcess::NextLine(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (_unread.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{_lines, POLLIN, 0};
        char buffer[4096];
        // A negative timeout would make `poll` wait forever, so a deadline that has passed counts
        // as 0, which still takes what is ready.
        if (_isAtEnd || poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0) {
            return std::nullopt;
        }
        const ssize_t count = read(_lines, buffer, sizeof buffer);
        if (count <= 0) {
            _isAtEnd = true;
            return std::nullopt;
        }
        _unread.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t end = _unread.find('\n');
    std::string line = _unread.substr(0, end);
    _unread.erase(0, end + 1);
    return line;
}

void DriverProcess::Kill() {
    kill(_process, SIGKILL);
    Wait();
}

void DriverProcess::Hold(bool isHeld) {
    kill(_process, isHeld ? SIGSTOP : SIGCONT);
    // A stop takes a moment to reach every thread, which until then may still be writing.
    if (isHeld && !_status) {
        int status = 0;
        // WUNTRACED also reports a stop. If the child ended instead, this call has collected it,
        // and its status must be kept here, since a later wait would find no child.
        if (waitpid(_process, &status, WUNTRACED) == _process && !WIFSTOPPED(status)) {
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
}

int DriverProcess::Wait() {
    if (!_status) {
        int status = 0;
        rusage usage{};
        wait4(_process, &status, 0, &usage);
        // A driver killed by SIGKILL, signal 9, gives 137.
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        _peakKilobytes = usage.ru_maxrss;
    }
    return *_status;
}

std::optional<long> DriverProcess::ResidentKilobytes() const {
    std::ifstream status("/proc/" + std::to_string(_process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // Cuts 6 characters of label and the 3 of " kB": "VmRSS:   1234 kB" has 16, and the 7
            // in between trim to 1234.
            return ParseInteger(Trim(std::string_view(line).substr(6, line.size() - 9)));
        }
    }
    return std::nullopt;
}

} // namespace quayvale::test
