#pragma once

#include "engine/core/TypeKey.h"
#include "game_framework/settings/GameCoreSettings.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace OrvikCore::Game {

// Reads a remote value by the service's key. This program holds no implementation.
class IRemoteConfigGetter {
public:
    virtual ~IRemoteConfigGetter() = default;
    virtual bool GetConfigValue(const std::string& key, bool defaultValue) = 0;
    virtual int GetConfigValue(const std::string& key, int defaultValue) = 0;
    virtual float GetConfigValue(const std::string& key, float defaultValue) = 0;
    virtual std::string GetConfigValue(const std::string& key, const std::string& defaultValue) = 0;
};

// Translates the game's key names into the service's through the settings' key pairs.
class RemoteConfigsAdaptController {
public:
    using Config = GameCoreSettings::RemoteConfigs::Config;

    // Reads the pairs of GameCoreSettings.
    RemoteConfigsAdaptController();
    explicit RemoteConfigsAdaptController(const GameCoreSettings::RemoteConfigs& settings);

    void Construct(IRemoteConfigGetter* remoteConfigGetter) { _remoteConfigGetter = remoteConfigGetter; }

    // The first pair with this game key, or none (logged).
    const Config* GetConfigByGameKey(const std::string& gameKey) const;
    // The pair's service key; the game key itself when there is no pair.
    std::string ConvertGameKeyToServiceKey(const std::string& gameKey) const;

    bool GetConfigValue(const std::string& gameKey, bool defaultValue);
    int GetConfigValue(const std::string& gameKey, int defaultValue);
    float GetConfigValue(const std::string& gameKey, float defaultValue);
    std::string GetConfigValue(const std::string& gameKey, const std::string& defaultValue);

    // For int, float, string and bool; any other type is a programming error.
    template <class T>
    T GetConfigValue(const std::string& gameKey, const T& defaultValue) {
        if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string> ||
                      std::is_same_v<T, bool>)
            return GetConfigValue(gameKey, defaultValue);
        else
            throw std::invalid_argument("Type " + std::string(Eng::TypeKey::Of<T>().Name()) + " is not supported");
    }

private:
    const GameCoreSettings::RemoteConfigs& _settings;
    IRemoteConfigGetter* _remoteConfigGetter = nullptr;
};

}  // namespace OrvikCore::Game
