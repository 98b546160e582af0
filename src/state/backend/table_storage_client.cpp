#include "state/backend/table_storage_client.h"

#include "engine/platform/application.h"
#include "engine/platform/time.h"
#include "state/backend/signature.h"
#include "state/profile/base64.h"

#include <fmt/ranges.h>

namespace quayvale::state {

namespace {

std::string Quoted(std::string_view name) {
    return fmt::format("'{}'", EscapeUriComponent(ReplaceAll(name, "'", "''")));
}

std::string Rfc1123Date(Ticks moment) {
    // The calendar begins on a Monday.
    constexpr std::array Days{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    constexpr std::array Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CalendarTime time = CalendarTime::Of(moment);
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", Days.at(moment / TicksPerDay % std::ssize(Days)),
                       time.day, Months.at(time.month - 1), time.year, time.hour, time.minute, time.second);
}

std::string CanonicalizedResource(std::string_view url, const std::string& account) {
    const std::size_t queryStart = std::min(url.find('?'), url.size());
    const std::string_view address = url.substr(0, queryStart);
    const std::size_t pathStart = address.find('/', address.find("//") + 2);
    const std::string_view path = pathStart == std::string_view::npos ? "/" : address.substr(pathStart);
    std::string resource = "/" + account + ReplaceAll(path, account + "-secondary", account);
    for (const std::string_view parameter : Split(url.substr(std::min(queryStart + 1, url.size())), '&')) {
        if (parameter.starts_with("comp=")) {
            return fmt::format("{}?{}", resource, parameter);
        }
    }
    return resource;
}

} // namespace

std::string TableQuery::ToString() const {
    std::vector<std::string> parts;
    const auto addIf = [&parts](bool isSet, std::string part) {
        if (isSet) {
            parts.push_back(std::move(part));
        }
    };
    addIf(!filter.empty(), fmt::format("$filter=({})", EscapeUriComponent(filter)));
    addIf(!orderBy.empty(), "$orderby=" + EscapeUriComponent(orderBy));
    addIf(top > 0, fmt::format("$top={}", top));
    addIf(skip > 0, fmt::format("$skip={}", skip));
    addIf(!select.empty(), "$select=" + EscapeUriComponent(select));
    addIf(includeDeleted, "__includeDeleted=true");
    addIf(inlineCount, "$inlinecount=allpages");
    return parts.empty() ? "" : fmt::format("?{}", fmt::join(parts, "&"));
}

void TableStorageClient::SetAccountName(std::string name) {
    _accountName = std::move(name);
    const char* setting =
        EndpointType == EndpointStorageType::TableStorage ? "table_storage.url" : "table_storage.document_url";
    Url = FormatText(Application::Current().Settings().GetString(setting), {EscapeUriComponent(_accountName)});
}

void TableStorageClient::CreateTableIfNotExists(const std::string& table, const Callback& callback) {
    RequireArguments(!table.empty());
    Write(HttpMethod::Post, "Tables()", {{"TableName", table}}, callback);
}

void TableStorageClient::DeleteTable(const std::string& table, const Callback& callback) {
    RequireArguments(!table.empty());
    Write(HttpMethod::Delete, fmt::format("Tables({})", Quoted(table)), {}, callback);
}

WebRequest TableStorageClient::BuildStorageWebRequest(std::string url, HttpMethod method, std::string json) const {
    WebRequest request =
        BuildJsonRequest(std::move(url), method, std::move(json), "application/json;odata=minimalmetadata");
    const std::string date = Rfc1123Date(Time::UtcNow());
    request.headers.emplace_back("MaxDataServiceVersion", "3.0;NetFx");
    request.headers.emplace_back("x-ms-version", "2015-12-11");
    request.headers.emplace_back("x-ms-date", date);

    if (!SASToken.empty()) {
        if (EndpointType == EndpointStorageType::DocumentDBTableAPI) {
            throw std::logic_error("The document database's Table API does not support SAS token, it works only with "
                                   "AuthenticationToken/Key, please fix this in the code and try again");
        }
        request.url += Contains(request.url, "?") ? "&" + SASToken.substr(SASToken.starts_with('?') ? 1 : 0) : SASToken;
    } else if (!AuthenticationToken.empty()) {
        request.headers.emplace_back(AuthorizationHeader, SharedKeyAuthorization(request, date));
    }
    return request;
}

std::string TableStorageClient::TablePath(const std::string& table) {
    RequireArguments(!table.empty());
    return EscapeUriComponent(table) + "()";
}

std::string TableStorageClient::RowPath(const std::string& table, const TableEntity& entity,
                                        std::string_view separator) {
    RequireArguments(!table.empty() && !entity.PartitionKey.empty() && !entity.RowKey.empty());
    return fmt::format("{}(PartitionKey={}{}RowKey={})", EscapeUriComponent(table), Quoted(entity.PartitionKey),
                       separator, Quoted(entity.RowKey));
}

void TableStorageClient::Write(HttpMethod method, const std::string& path, const nlohmann::json& body,
                               const Callback& callback) {
    RequireArguments(static_cast<bool>(callback));
    SendForStatus(BuildStorageWebRequest(Url + path, method, BodyText(body)), callback);
}

std::string TableStorageClient::SharedKeyAuthorization(const WebRequest& request, std::string_view date) const {
    const std::optional<std::string> key = DecodeBase64(AuthenticationToken);
    if (!key) {
        throw std::invalid_argument("The account's key is no Base64 text");
    }
    // The empty line is the content's MD5, which is never sent.
    const std::string message = fmt::format("{}\n\n{}\n{}\n{}", request.verb, ApplicationJson, date,
                                            CanonicalizedResource(request.url, _accountName));
    return fmt::format("SharedKey {}:{}", _accountName, SignWithHmacSha256(*key, message));
}

} // namespace quayvale::state
