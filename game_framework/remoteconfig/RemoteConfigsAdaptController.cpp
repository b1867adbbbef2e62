/*
 * Reads remote values by the game's own key names. Each GetConfigValue overload translates the key
 * through the settings' pairs and then asks the injected getter, passing the default along.
 * Construct must supply that getter before the first read, as its pointer starts null.
 */
#include "game_framework/remoteconfig/RemoteConfigsAdaptController.h"

#include "engine/core/Debug.h"

namespace OrvikCore::Game {

RemoteConfigsAdaptController::RemoteConfigsAdaptController()
    : RemoteConfigsAdaptController(GameCoreSettings::def().remoteConfigs) {}

// The settings are held by reference, so they must outlive the controller.
RemoteConfigsAdaptController::RemoteConfigsAdaptController(const GameCoreSettings::RemoteConfigs& settings)
    : _settings(settings) {}

const RemoteConfigsAdaptController::Config* RemoteConfigsAdaptController::GetConfigByGameKey(
    const std::string& gameKey) const {
    // The returned pointer leads into the settings' own list and holds only while that list is
    // unchanged.
    for (const Config& config : _settings.configs)
        if (config.gameKey == gameKey) return &config;
    Eng::Debug::LogError("Hasn't found key pair with gameKey " + gameKey + ".");
    return nullptr;
}

std::string RemoteConfigsAdaptController::ConvertGameKeyToServiceKey(const std::string& gameKey) const {
    const Config* config = GetConfigByGameKey(gameKey);
    // With one pair "ads" to "show_ads", "ads" gives "show_ads", while "music" logs an error and
    // goes on as "music".
    return config ? config->serviceKey : gameKey;
}

bool RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, bool defaultValue) {
    return _remoteConfigGetter->GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

int RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, int defaultValue) {
    return _remoteConfigGetter->GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

float RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, float defaultValue) {
    return _remoteConfigGetter->GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

std::string RemoteConfigsAdaptController::GetConfigValue(const std::string& gameKey, const std::string& defaultValue) {
    return _remoteConfigGetter->GetConfigValue(ConvertGameKeyToServiceKey(gameKey), defaultValue);
}

}  // namespace OrvikCore::Game
