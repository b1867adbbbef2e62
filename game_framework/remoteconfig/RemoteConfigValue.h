/*
 * Keeps typed copies of remote settings in step with a shared fetcher. Construct subscribes a
 * value to the fetcher's completion signal; each completion then stores the origin, pulls a new
 * value through the derived GetValue and dispatches onUpdated. The typed classes choose which
 * fetcher getter to call, and a concrete class such as ShowAdsRC supplies the key. Construct must
 * run before Fetch, because the fetcher pointer starts null.
 */
#pragma once

#include "game_framework/remoteconfig/RemoteConfigFetcher.h"
#include "signals_toolkit/signals/TheSignal.h"

#include <cstdint>
#include <string>

namespace OrvikCore::Game {

class IRemoteConfigValueBase {
public:
    virtual ~IRemoteConfigValueBase() = default;
    virtual void Fetch() = 0;
};

template <class T>
class IRemoteConfigValue : public IRemoteConfigValueBase {
public:
    virtual const T& value() const = 0;
    virtual RemoteConfigOrigin origin() const = 0;
};

// One remote key with a default. It holds T's zero value and origin Default until the first
// completed fetch, and refreshes itself (announcing `onUpdated`) after every completed fetch.
template <class T>
class RemoteConfigValue : public IRemoteConfigValue<T> {
public:
    using Interfaces = Eng::Di::Interfaces<IRemoteConfigValueBase, IRemoteConfigValue<T>>;

    RemoteConfigValue() = default;
    // The subscribed callback captures this, so a copy would hold a value but never hear of a
    // fetch.
    RemoteConfigValue(const RemoteConfigValue&) = delete;
    RemoteConfigValue& operator=(const RemoteConfigValue&) = delete;
    ~RemoteConfigValue() override {
        // Without this a later completion would call into a destroyed object. The test covers a
        // value on which Construct never ran.
        if (_subscription) _subscription->Off();
    }

    // The reference is to the member itself, so a caller that keeps it sees the next fetch change
    // it.
    const T& value() const override { return _value; }
    RemoteConfigOrigin origin() const override { return _origin; }
    // Every remote value refreshes when the fetch completes.
    void Fetch() override { remoteConfigFetcher->Fetch(); }

    void Construct(IRemoteConfigFetcher* fetcher) {
        remoteConfigFetcher = fetcher;
        _subscription = fetcher->onFetchCompleted().On([this](RemoteConfigOrigin origin) { OnFetchCompleted(origin); });
    }

    // Goes to the fetcher as the fallback argument and does not seed the value: an IntValueRC with
    // default 5 still reads 0 before the first completed fetch.
    virtual T defaultValue() const = 0;
    virtual std::string remoteKey() const = 0;

    OrvikSignals::TheSignal<> onUpdated;

protected:
    virtual T GetValue() = 0;

    IRemoteConfigFetcher* remoteConfigFetcher = nullptr;

private:
    void OnFetchCompleted(RemoteConfigOrigin origin) {
        // Both fields are set before the dispatch, so handlers of onUpdated read the new origin
        // and value.
        _origin = origin;
        _value = GetValue();
        onUpdated.Dispatch();
    }

    T _value{};
    RemoteConfigOrigin _origin = RemoteConfigOrigin::Default;
    OrvikSignals::CallbackHandle _subscription;
};

class BoolValueRC : public RemoteConfigValue<bool> {
public:
    bool defaultValue() const override { return false; }

protected:
    bool GetValue() override { return remoteConfigFetcher->GetBool(remoteKey(), defaultValue()); }
};

class FloatValueRC : public RemoteConfigValue<float> {
protected:
    float GetValue() override { return remoteConfigFetcher->GetFloat(remoteKey(), defaultValue()); }
};

class IntValueRC : public RemoteConfigValue<int> {
protected:
    int GetValue() override { return remoteConfigFetcher->GetInt(remoteKey(), defaultValue()); }
};

class LongValueRC : public RemoteConfigValue<std::int64_t> {
protected:
    std::int64_t GetValue() override { return remoteConfigFetcher->GetLong(remoteKey(), defaultValue()); }
};

class StringValueRC : public RemoteConfigValue<std::string> {
protected:
    std::string GetValue() override { return remoteConfigFetcher->GetString(remoteKey(), defaultValue()); }
};

// The remote switch that can start the ads.
class ShowAdsRC : public BoolValueRC {
public:
    std::string remoteKey() const override { return "showAds"; }
};

}  // namespace OrvikCore::Game
