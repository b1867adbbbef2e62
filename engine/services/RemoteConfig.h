#pragma once

#include "engine/services/MainThreadPost.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Eng {

// Where the values of a completed fetch came from, as the service numbers it.
enum class RemoteConfigServiceOrigin { Default = 0, Cached = 1, Remote = 2 };

struct RemoteConfigResponse {
    RemoteConfigServiceOrigin origin = RemoteConfigServiceOrigin::Default;
};

// The remote-configuration service: fetch, a completion event, typed getters with a default.
class IRemoteConfigService {
public:
    using FetchCompletedHandler = std::function<void(const RemoteConfigResponse&)>;

    virtual ~IRemoteConfigService() = default;

    // Completion is reported later, on the main thread, through the fetch-completed handlers.
    virtual void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;
    // Returns an id for RemoveFetchCompleted.
    virtual int AddFetchCompleted(FetchCompletedHandler handler) = 0;
    virtual void RemoveFetchCompleted(int id) = 0;

    // The current application configuration; `defaultValue` when the key is absent or holds
    // another type.
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

// The service on this machine. The "server" is a JSON file of key → value (the game's
// assets/resources/RemoteConfig.json); an optional file of the same shape in the data folder
// overrides single keys, so a developer can try values without touching the assets.
// A fetch that finds neither file keeps the previous values and reports them as Cached, or as
// Default when nothing was ever fetched; otherwise it reports Remote.
class RemoteConfigStandIn final : public IRemoteConfigService {
public:
    struct FetchRequest {
        nlohmann::json userAttributes;
        nlohmann::json appAttributes;
    };

    RemoteConfigStandIn(std::filesystem::path valuesFile, std::filesystem::path overrideFile, MainThreadPost post);

    void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;
    int AddFetchCompleted(FetchCompletedHandler handler) override;
    void RemoveFetchCompleted(int id) override;

    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    // What it was asked, in order.
    const std::vector<FetchRequest>& fetchRequests() const { return _requests; }
    // Makes every later completion report this origin, whatever the files say.
    void ForceOrigin(std::optional<RemoteConfigServiceOrigin> origin) { _forcedOrigin = origin; }

private:
    void Complete();
    // Reads one source into `values`; false when it is absent or unreadable (the latter logged).
    static bool ReadSource(const std::filesystem::path& file, nlohmann::json& values);
    const nlohmann::json* Find(const std::string& key) const;

    std::filesystem::path _valuesFile;
    std::filesystem::path _overrideFile;
    MainThreadPost _post;
    nlohmann::json _config = nlohmann::json::object();
    bool _fetchedOnce = false;
    std::optional<RemoteConfigServiceOrigin> _forcedOrigin;
    std::vector<FetchRequest> _requests;
    std::vector<std::pair<int, FetchCompletedHandler>> _handlers;
    int _nextHandlerId = 1;
    // Lets a completion still queued after this object died do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Eng
