#pragma once

#include "engine/core/event.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace quayvale::inline engine {

enum class LogLevel { Info, Warning, Error, Assertion, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string trace;
};

/// The game's log, written to standard error. Messages start with the reporting class: "Checkout: no such offer".
/// Main thread only; workers hand their failures back instead of logging them.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Exception(const std::exception& exception);
    static void Write(LogLevel level, std::string message, std::string trace = {});

    /// Raised for every entry, printed or not.
    static Event<LogEntry>& MessageLogged();

    /// Entries below this level are not printed.
    static void SetPrintedLevel(LogLevel level);
};

/// Runs a callback on behalf of the frame loop: an exception that leaves it is logged and goes no further.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

} // namespace quayvale::inline engine
