#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/services/stand_ins.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quayvale::inline engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, text, smallIcon, largeIcon, fireTime, autoCancel,
                                   intentData)

namespace {

using Json = nlohmann::ordered_json;

constexpr int BytesPerKilobyte = 1024;

template <class AnyJson>
std::string ToText(const AnyJson& json, int indent = -1) {
    return json.dump(indent, ' ', false, AnyJson::error_handler_t::replace);
}

/// Whether JSON writes the text between its quotes as it stands: printable ASCII without quotes or backslashes. It
/// looks at eight bytes at a time, since every line of analytics asks it about all the text it holds.
bool IsPlainText(std::string_view text) {
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = Ones * 0x80;
    // Some byte of the result has its high bit set if and only if some byte of `word` is below `limit` (at most 0x80)
    // or is high itself.
    const auto belowOrHigh = [](std::uint64_t word, std::uint64_t limit) { return (word - Ones * limit) | word; };
    const auto isPlain = [&](std::uint64_t word) {
        const std::uint64_t marks =
            belowOrHigh(word, 0x20) | belowOrHigh(word ^ (Ones * '"'), 1) | belowOrHigh(word ^ (Ones * '\\'), 1);
        return (marks & Highs) == 0;
    };
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (!isPlain(word)) {
            return false;
        }
    }
    if (at == text.size()) {
        return true;
    }
    std::uint64_t rest = Ones * 'a';
    std::memcpy(&rest, text.data() + at, text.size() - at);
    return isPlain(rest);
}

/// Writes each event as a line of JSON. It never logs, since errors in the log come back to it as events.
class AnalyticsFile final : public IAnalyticsService {
public:
    void Send(std::string_view channel, std::string_view event, const AnalyticsFields& fields) override {
        if (_maxBytes <= 0) {
            return;
        }
        _line.clear();
        AppendText("{\"time\":", Timestamp());
        AppendText(",\"channel\":", channel);
        AppendText(",\"event\":", event);
        _line += ",\"fields\":{";
        // A name given twice keeps its first place and its last value, as an ordered JSON object does.
        const char* separator = "";
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const auto named = [&](const auto& other) { return other.first == field->first; };
            if (std::any_of(fields.begin(), field, named)) {
                continue;
            }
            const auto last = std::find_if(fields.rbegin(), fields.rend(), named);
            AppendText(separator, field->first);
            separator = ",";
            _line += ':';
            AppendValue(last->second);
        }
        _line += "}}\n";
        Append(_line);
    }

private:
    /// The time to the second, written anew only when the second has changed: a payment sends several events at once.
    /// The calendar ends with the year 9999, so that every part has its fixed number of digits.
    std::string_view Timestamp() {
        const Ticks now = Time::UtcNow();
        const Ticks second = std::max<Ticks>(now, 0) / TicksPerSecond;
        if (_timestamp.empty() || second != _timestampSecond) {
            const CalendarTime shown = CalendarTime::Of(now);
            _timestamp = "YYYY-MM-DDThh:mm:ssZ";
            const auto write = [this](std::size_t at, int digits, int value) {
                for (std::size_t digit = at + digits; digit-- > at; value /= 10) {
                    _timestamp[digit] = static_cast<char>('0' + value % 10);
                }
            };
            write(0, 4, shown.year);
            write(5, 2, shown.month);
            write(8, 2, shown.day);
            write(11, 2, shown.hour);
            write(14, 2, shown.minute);
            write(17, 2, shown.second);
            _timestampSecond = second;
        }
        return _timestamp;
    }

    /// Writes the line directly; a text that needs escaping and any fraction go through the JSON writer, so every
    /// byte stays as that writer makes it. `before` is written first, as it stands.
    void AppendText(std::string_view before, std::string_view text) {
        _line += before;
        if (IsPlainText(text)) {
            // One piece, quotes and all: a line is a dozen of them, and each append checks the room left.
            const std::size_t at = _line.size();
            _line.append(text.size() + 2, '"');
            text.copy(_line.data() + at + 1, text.size());
        } else {
            _line += ToText(Json(text));
        }
    }

    void AppendValue(const AnalyticsValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            AppendText({}, *text);
        } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            std::array<char, std::numeric_limits<std::int64_t>::digits10 + 2> digits{};
            const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), *whole);
            _line.append(digits.data(), written.ptr);
        } else {
            _line += ToText(Json(std::get<double>(value)));
        }
    }

    void Append(const std::string& line) {
        if (!_stream.is_open()) {
            Open();
        }
        if (_bytes > 0 && _bytes + std::ssize(line) > _maxBytes) {
            _stream.close();
            std::error_code ignored;
            std::filesystem::rename(_file, _file.parent_path() / "analytics.old.jsonl", ignored);
            Open();
        }
        _stream.write(line.data(), std::ssize(line));
        _stream.flush();
        _bytes += std::ssize(line);
    }

    void Open() {
        std::error_code error;
        std::filesystem::create_directories(_file.parent_path(), error);
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        _bytes = error ? 0 : static_cast<std::int64_t>(size);
        _stream.open(_file, std::ios::app | std::ios::binary);
    }

    std::filesystem::path _file = Application::Current().DataFolder() / "analytics.jsonl";
    std::int64_t _maxBytes =
        std::int64_t{Application::Current().Settings().GetInt("analytics.max_kilobytes")} * BytesPerKilobyte;
    std::ofstream _stream;
    std::int64_t _bytes = 0;
    std::string _line;
    std::string _timestamp;
    Ticks _timestampSecond = 0;
};

/// Fetches one JSON object of keys and texts.
class WebConfiguration final : public IRemoteConfiguration, public Trackable {
public:
    void Fetch(const RemoteFetchSettings& settings, Delegate<std::optional<RemoteValues>> onDone) override {
        std::string address = Application::Current().Settings().GetString("remote_configuration.url");
        if (address.empty()) {
            onDone(std::nullopt);
            return;
        }
        const Ticks age = Time::UtcNow() - _fetchedAt;
        if (_cached && age >= 0 && age < std::max(settings.minimumInterval, settings.cacheExpiry)) {
            onDone(_cached);
            return;
        }
        Services::Current().web->Send({.url = std::move(address), .timeout = settings.timeout},
                                      {this, [this, onDone](const WebResponse& response) { onDone(Keep(response)); }});
    }

private:
    std::optional<RemoteValues> Keep(const WebResponse& response) {
        const Json answer = Json::parse(response.body, nullptr, false);
        if (!response.IsSuccess() || !answer.is_object()) {
            return std::nullopt;
        }
        RemoteValues values;
        for (const auto& [key, value] : answer.items()) {
            values.emplace_back(key, value.is_string() ? value.get<std::string>() : "");
        }
        _cached = std::move(values);
        _fetchedAt = Time::UtcNow();
        return _cached;
    }

    std::optional<RemoteValues> _cached;
    Ticks _fetchedAt = 0;
};

/// Writes a file on a thread of its own, so that no frame waits for the disk. Of the texts asked for while one is
/// written, only the last is written next; what is due when the writer finishes is written before it does.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path file) : _file(std::move(file)) {}

    void Write(std::string text) {
        {
            const std::lock_guard lock(_mutex);
            _due = std::move(text);
        }
        if (!_worker.joinable()) {
            _worker = std::jthread([this](const std::stop_token& stop) { Run(stop); });
        }
        _wake.notify_one();
    }

    /// Waits for what is due to be written.
    void Finish() {
        if (_worker.joinable()) {
            _worker.request_stop();
            _worker.join();
        }
    }

    /// Why the last write that failed did, once. Asked in every frame, it waits for nothing while writes land.
    std::optional<std::string> TakeFailure() {
        if (!_hasFailed.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        const std::lock_guard lock(_mutex);
        _hasFailed.store(false, std::memory_order_relaxed);
        return std::exchange(_failure, std::nullopt);
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return _due.has_value(); })) {
            const std::string text = *std::exchange(_due, std::nullopt);
            lock.unlock();
            std::optional<std::string> failure;
            try {
                ReplaceFile(_file, text);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            lock.lock();
            if (failure) {
                _failure = std::move(failure);
                _hasFailed.store(true, std::memory_order_release);
            }
        }
    }

    std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::optional<std::string> _due;
    std::optional<std::string> _failure;
    std::atomic<bool> _hasFailed = false;
    /// Last, so that it ends before what it uses.
    std::jthread _worker;
};

/// Keeps the pending notifications in the data folder. Nothing delivers them, so none ever opens the game. The file is
/// read once, and written once in the frame after the schedule changed, however often it changed in that frame.
class NotificationFile final : public INotificationService {
public:
    ~NotificationFile() override {
        Settle();
        _writer.Finish();
        TellFailure();
    }

    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }

    void Send(const Notification& notification) override {
        if (!_channels.contains(notification.channel)) {
            Log::Warning("Notifications: there is no channel '{}'", notification.channel);
            return;
        }
        Cancel(notification.id);
        _pending->push_back(notification);
    }

    void Cancel(int id) override {
        std::erase_if(Loaded(), [id](const Notification& notification) { return notification.id == id; });
        _isChanged = true;
    }

    void CancelAll() override {
        Loaded().clear();
        _isChanged = true;
    }

    std::string LastIntent() const override { return {}; }
    std::vector<Notification> Pending() const override { return Loaded(); }

    void Settle() override {
        TellFailure();
        if (std::exchange(_isChanged, false)) {
            _writer.Write(ToText(nlohmann::json(*_pending), 2) + '\n');
        }
    }

private:
    std::vector<Notification>& Loaded() const {
        if (!_pending) {
            try {
                _pending = nlohmann::json::parse(ReadFile(_file).value_or("[]")).get<std::vector<Notification>>();
            } catch (const nlohmann::json::exception&) {
                _pending.emplace();
            }
        }
        return *_pending;
    }

    void TellFailure() {
        if (const std::optional<std::string> failure = _writer.TakeFailure()) {
            Log::Warning("Notifications: {}", *failure);
        }
    }

    std::filesystem::path _file = Application::Current().DataFolder() / "notifications.json";
    std::set<std::string> _channels;
    /// Read when first asked for.
    mutable std::optional<std::vector<Notification>> _pending;
    bool _isChanged = false;
    BackgroundFile _writer{_file};
};

} // namespace

std::unique_ptr<IAnalyticsService> MakeAnalyticsFile() {
    return std::make_unique<AnalyticsFile>();
}

std::unique_ptr<IRemoteConfiguration> MakeWebConfiguration() {
    return std::make_unique<WebConfiguration>();
}

std::unique_ptr<INotificationService> MakeNotificationFile() {
    return std::make_unique<NotificationFile>();
}

} // namespace quayvale::inline engine
