/*
 * Passes fetches and typed reads on to the engine's service and turns its completion event into
 * the fetcher's own signal. Construct has to come first, because Fetch and the getters use
 * _service without testing it. Fetch returns no result; completion arrives through
 * OnFetchCompleted.
 */
#include "game_framework/remoteconfig/RemoteConfigFetcher.h"

namespace OrvikCore::Game {
namespace {

// The record's type picks the overload. A field added to either record is sent only if it is also
// written into the object here.
nlohmann::json Attributes(const RemoteConfigFetcherEngineRC::UserAttr&) { return nlohmann::json::object(); }
nlohmann::json Attributes(const RemoteConfigFetcherEngineRC::AppAttr&) { return nlohmann::json::object(); }

RemoteConfigOrigin ToOrigin(Eng::RemoteConfigServiceOrigin origin) {
    switch (origin) {
        case Eng::RemoteConfigServiceOrigin::Remote: return RemoteConfigOrigin::Remote;
        case Eng::RemoteConfigServiceOrigin::Cached: return RemoteConfigOrigin::Cached;
        // Any origin other than Remote or Cached counts as Default.
        default: return RemoteConfigOrigin::Default;
    }
}

}  // namespace

RemoteConfigFetcherEngineRC::~RemoteConfigFetcherEngineRC() {
    // The service's handler captures this, so it must be removed before the fetcher dies. The test
    // covers a fetcher that was never constructed with a service.
    if (_service) _service->RemoveFetchCompleted(_subscription);
}

void RemoteConfigFetcherEngineRC::Construct(Eng::IRemoteConfigService* remoteConfigService) {
    _service = remoteConfigService;
    _subscription = _service->AddFetchCompleted([this](const Eng::RemoteConfigResponse& r) { OnFetchCompleted(r); });
}

void RemoteConfigFetcherEngineRC::Fetch() { _service->FetchConfigs(Attributes(UserAttr{}), Attributes(AppAttr{})); }

void RemoteConfigFetcherEngineRC::OnFetchCompleted(const Eng::RemoteConfigResponse& response) {
    // Only the origin is passed on; listeners read the values through the getters.
    _onFetchCompleted.Dispatch(ToOrigin(response.origin));
}

bool RemoteConfigFetcherEngineRC::GetBool(const std::string& key, bool defaultValue) {
    // Like the other getters, this keeps no copy here: each call asks the service again and hands
    // it the caller's default.
    return _service->GetBool(key, defaultValue);
}

float RemoteConfigFetcherEngineRC::GetFloat(const std::string& key, float defaultValue) {
    return _service->GetFloat(key, defaultValue);
}

int RemoteConfigFetcherEngineRC::GetInt(const std::string& key, int defaultValue) {
    return _service->GetInt(key, defaultValue);
}

std::int64_t RemoteConfigFetcherEngineRC::GetLong(const std::string& key, std::int64_t defaultValue) {
    return _service->GetLong(key, defaultValue);
}

std::string RemoteConfigFetcherEngineRC::GetString(const std::string& key, const std::string& defaultValue) {
    return _service->GetString(key, defaultValue);
}

}  // namespace OrvikCore::Game
