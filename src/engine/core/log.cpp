/*
 * Prints an entry to standard error if its level reaches the threshold, then raises the event for
 * it whatever its level. Threshold, event and re-entry flag are static and shared by all callers.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace quayvale::inline engine {
namespace {

LogLevel printedLevel = LogLevel::Info;

std::string_view LabelOf(LogLevel level) {
    // Indexed by the value of the level, so the order must match the enum.
    constexpr std::string_view labels[] = {"info", "warning", "error", "assertion", "exception"};
    return labels[static_cast<int>(level)];
}

} // namespace

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, fmt::format("{}: {}", ClassNameOf(exception), exception.what()));
}

void Log::Write(LogLevel level, std::string message, std::string trace) {
    if (level >= printedLevel) {
        const std::string line =
            fmt::format("[{}] {}{}{}\n", LabelOf(level), message, trace.empty() ? "" : "\n", trace);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    // A listener that logs, or fails, must not set itself off again.
    static bool announcing = false;
    if (!std::exchange(announcing, true)) {
        // What a listener logs is still printed, only not announced. The strings can be moved
        // because printing is done with them.
        RunGuarded([&] { MessageLogged().Raise({level, std::move(message), std::move(trace)}); });
        announcing = false;
    }
}

Event<LogEntry>& Log::MessageLogged() {
    static Event<LogEntry> event;
    return event;
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

} // namespace quayvale::inline engine
