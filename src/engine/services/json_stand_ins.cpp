#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "engine/services/stand_ins.h"

#include <nlohmann/json.hpp>

#include <fstream>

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

std::string Timestamp() {
    const CalendarTime now = CalendarTime::Of(Time::UtcNow());
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", now.year, now.month, now.day, now.hour, now.minute,
                       now.second);
}

/// Writes each event as a line of JSON. It never logs, since errors in the log come back to it as events.
class AnalyticsFile final : public IAnalyticsService {
public:
    void Send(std::string_view channel, std::string_view event, const AnalyticsFields& fields) override {
        if (_maxBytes <= 0) {
            return;
        }
        Json values = Json::object();
        for (const auto& [name, value] : fields) {
            values[name] = std::visit([](const auto& plain) { return Json(plain); }, value);
        }
        Append(ToText(Json{{"time", Timestamp()}, {"channel", channel}, {"event", event}, {"fields", values}}) + '\n');
    }

private:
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
        _stream << line << std::flush;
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

/// Keeps the pending notifications in the data folder. Nothing delivers them, so none ever opens the game.
class NotificationFile final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }

    void Send(const Notification& notification) override {
        if (!_channels.contains(notification.channel)) {
            Log::Warning("Notifications: there is no channel '{}'", notification.channel);
            return;
        }
        std::vector<Notification> pending = Without(notification.id);
        pending.push_back(notification);
        Store(pending);
    }

    void Cancel(int id) override { Store(Without(id)); }
    void CancelAll() override { Store({}); }
    std::string LastIntent() const override { return {}; }

    std::vector<Notification> Pending() const override {
        try {
            return nlohmann::json::parse(ReadFile(_file).value_or("[]"));
        } catch (const nlohmann::json::exception&) {
            return {};
        }
    }

private:
    std::vector<Notification> Without(int id) const {
        std::vector<Notification> pending = Pending();
        std::erase_if(pending, [id](const Notification& notification) { return notification.id == id; });
        return pending;
    }

    void Store(const std::vector<Notification>& pending) const {
        try {
            ReplaceFile(_file, ToText(nlohmann::json(pending), 2) + '\n');
        } catch (const std::system_error& error) {
            Log::Warning("Notifications: {}", error.what());
        }
    }

    std::filesystem::path _file = Application::Current().DataFolder() / "notifications.json";
    std::set<std::string> _channels;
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
