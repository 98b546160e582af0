#pragma once

#include "state/backend/rest.h"

namespace quayvale::state {

enum class EndpointStorageType { TableStorage, DocumentDBTableAPI };

/// The base of every stored row. A row's class has a `to_json` and a `from_json` that cover these keys too.
struct TableEntity {
    std::string PartitionKey;
    std::string RowKey;
};

/// Which rows to fetch. What is empty, 0 or false is left out.
struct TableQuery {
    /// The query part of an address, from its "?" on; empty if nothing is set.
    std::string ToString() const;

    std::string filter;
    std::string orderBy;
    std::uint32_t top = 0;
    std::uint32_t skip = 0;
    std::string select;
    bool includeDeleted = false;
    bool inlineCount = false;
};

/// Keeps rows in a cloud table store. Requests are authorised by the SAS token if there is one, or else signed with the
/// account's key.
class TableStorageClient final : public LatestRestClient<TableStorageClient> {
public:
    using Callback = Delegate<CallbackResponse>;

    /// Also sets `Url`, from the setting for the kind of endpoint.
    void SetAccountName(std::string name);

    void CreateTableIfNotExists(const std::string& table, const Callback& callback);
    void DeleteTable(const std::string& table, const Callback& callback);

    template <std::derived_from<TableEntity> T>
    void InsertEntity(const T& entity, const std::string& table, const Callback& callback) {
        Write(HttpMethod::Post, TablePath(table), entity, callback);
    }

    template <std::derived_from<TableEntity> T>
    void UpdateEntity(const T& entity, const std::string& table, const Callback& callback) {
        Write(HttpMethod::Put, RowPath(table, entity, ","), entity, callback);
    }

    template <std::derived_from<TableEntity> T>
    void InsertOrMergeEntity(const T& entity, const std::string& table, const Callback& callback) {
        Write(HttpMethod::Merge, RowPath(table, entity, ",%20"), entity, callback);
    }

    template <std::derived_from<TableEntity> T>
    void QueryTable(const TableQuery& query, const std::string& table, Delegate<ResultResponse<T>> callback) {
        RequireArguments(static_cast<bool>(callback));
        Send(BuildStorageWebRequest(Url + TablePath(table) + query.ToString(), HttpMethod::Get, {}),
             [callback](const WebResponse& answer) {
                 callback(Interpret<T>(answer, JsonHelper::GetJsonArrayFromTableStorage<T>));
             });
    }

    WebRequest BuildStorageWebRequest(std::string url, HttpMethod method, std::string json) const;

    /// Ends in "/".
    std::string Url;
    /// The account's key, as Base64 text.
    std::string AuthenticationToken;
    /// A query text that begins with "?".
    std::string SASToken;
    EndpointStorageType EndpointType = EndpointStorageType::TableStorage;

private:
    static std::string TablePath(const std::string& table);
    static std::string RowPath(const std::string& table, const TableEntity& entity, std::string_view separator);

    void Write(HttpMethod method, const std::string& path, const nlohmann::json& body, const Callback& callback);
    std::string SharedKeyAuthorization(const WebRequest& request, std::string_view date) const;

    std::string _accountName;
};

} // namespace quayvale::state
