/*
 * Declares an interface for fetching and reading remote settings, and one implementation over the
 * engine's service. A caller subscribes to onFetchCompleted, asks for a fetch and then reads
 * values by key, giving a default each time. In the implementation, Construct binds the service
 * and subscribes, Initialize starts the first fetch and the destructor unsubscribes, so Construct
 * must run before Initialize.
 */
#pragma once

#include "engine/di/Interfaces.h"
#include "engine/di/Kernel.h"
#include "engine/services/RemoteConfig.h"
#include "signals_toolkit/signals/ASignal.h"

#include <cstdint>
#include <string>

namespace OrvikCore::Game {

// The service's origins are translated into these case by case, so the numbers of the two enums
// need not agree.
enum class RemoteConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

// Announces a completed fetch with the origin of its values. Belongs to no hub.
class RemoteConfigFetcherSignal : public OrvikSignals::ASignal<RemoteConfigOrigin> {};

class IRemoteConfigFetcher {
public:
    virtual ~IRemoteConfigFetcher() = default;
    // In the implementation here the signal is a member of the fetcher, so the reference is valid
    // only as long as the fetcher lives.
    virtual RemoteConfigFetcherSignal& onFetchCompleted() = 0;
    virtual void Fetch() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

// The fetcher over the engine's remote-configuration service: fetches once when its context
// starts and re-announces every completed fetch.
class RemoteConfigFetcherEngineRC : public IRemoteConfigFetcher, public Eng::Di::IInitializable {
public:
    using Interfaces = Eng::Di::Interfaces<IRemoteConfigFetcher>;

    // Attribute records sent with every fetch; this game sends none.
    struct UserAttr {};
    // A type of its own although it is as empty as UserAttr, because the Attributes overloads are
    // told apart by it.
    struct AppAttr {};

    RemoteConfigFetcherEngineRC() = default;
    // Copying is ruled out because the service's handler points at this one object, and a copy
    // would carry the same subscription number and remove it in its own destructor.
    RemoteConfigFetcherEngineRC(const RemoteConfigFetcherEngineRC&) = delete;
    RemoteConfigFetcherEngineRC& operator=(const RemoteConfigFetcherEngineRC&) = delete;
    ~RemoteConfigFetcherEngineRC() override;

    void Construct(Eng::IRemoteConfigService* remoteConfigService);
    void Initialize() override { Fetch(); }

    RemoteConfigFetcherSignal& onFetchCompleted() override { return _onFetchCompleted; }
    void Fetch() override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;

private:
    void OnFetchCompleted(const Eng::RemoteConfigResponse& response);

    Eng::IRemoteConfigService* _service = nullptr;
    // The number AddFetchCompleted returned, which the destructor hands back to end the
    // subscription. It means nothing while _service is null.
    int _subscription = 0;
    RemoteConfigFetcherSignal _onFetchCompleted;
};

}  // namespace OrvikCore::Game
