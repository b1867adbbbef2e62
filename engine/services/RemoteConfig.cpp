/*
 * Answers configuration requests from two JSON files. A fetch records its attributes and posts the
 * completion, which reads the values file and then the override file into one object, makes that
 * the current configuration and calls the handlers with the origin. The getters look only at this
 * object, so they return defaults until a completion has found a usable file.
 */
#include "engine/services/RemoteConfig.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/json/ParseJson.h"
#include "engine/services/FileIO.h"

namespace Eng {

RemoteConfigStandIn::RemoteConfigStandIn(std::filesystem::path valuesFile, std::filesystem::path overrideFile,
                                         MainThreadPost post)
    : _valuesFile(std::move(valuesFile)), _overrideFile(std::move(overrideFile)), _post(std::move(post)) {}

void RemoteConfigStandIn::FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) {
    _requests.push_back({userAttributes, appAttributes});
    // The callback holds just a weak reference to _alive, which goes with this object; lock() then
    // fails and `this` is not touched.
    _post([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock()) Complete();
    });
}

bool RemoteConfigStandIn::ReadSource(const std::filesystem::path& file, nlohmann::json& values) {
    std::string error;
    const std::optional<std::string> text = FileIO::ReadAll(file, error);
    if (!text) {
        if (!error.empty()) Debug::LogError("Remote config file \"" + file.string() + "\" can't be read: " + error);
        return false;
    }
    std::string problem;
    std::optional<nlohmann::json> parsed = ParseJson(*text, problem);
    // A parse failure becomes null, which is not an object, so both cases share the error below.
    nlohmann::json document = parsed ? std::move(*parsed) : nlohmann::json();
    if (!document.is_object()) {
        Debug::LogError("Remote config file \"" + file.string() + "\" is not a JSON object of key and value.");
        return false;
    }
    // Keys are written over those already there, so the file read later wins: {"a": 1, "b": 2}
    // followed by {"b": 5} gives {"a": 1, "b": 5}.
    for (auto& [key, value] : document.items()) values[key] = std::move(value);
    return true;
}

void RemoteConfigStandIn::Complete() {
    nlohmann::json values = nlohmann::json::object();
    const bool server = ReadSource(_valuesFile, values);
    const bool local = ReadSource(_overrideFile, values);
    RemoteConfigResponse response;
    if (server || local) {
        // The new object replaces the old one whole, so a key that has gone from the files returns
        // to its default.
        _config = std::move(values);
        response.origin = RemoteConfigServiceOrigin::Remote;
    } else {
        // The flag is set after this test, so the first completion does not count itself and
        // reports Default.
        response.origin = _fetchedOnce ? RemoteConfigServiceOrigin::Cached : RemoteConfigServiceOrigin::Default;
    }
    _fetchedOnce = true;
    // This changes the reported origin alone; the values read above stay in effect.
    if (_forcedOrigin) response.origin = *_forcedOrigin;
    // A handler may remove itself or add another while being called.
    const auto handlers = _handlers;
    for (const auto& [id, handler] : handlers) handler(response);
}

int RemoteConfigStandIn::AddFetchCompleted(FetchCompletedHandler handler) {
    _handlers.emplace_back(_nextHandlerId, std::move(handler));
    return _nextHandlerId++;
}

void RemoteConfigStandIn::RemoveFetchCompleted(int id) {
    std::erase_if(_handlers, [id](const auto& entry) { return entry.first == id; });
}

// The pointer leads into _config, so it must not be kept past the next completion, which may
// replace the object.
const nlohmann::json* RemoteConfigStandIn::Find(const std::string& key) const {
    const auto it = _config.find(key);
    return it == _config.end() ? nullptr : &*it;
}

bool RemoteConfigStandIn::GetBool(const std::string& key, bool defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

float RemoteConfigStandIn::GetFloat(const std::string& key, float defaultValue) const {
    const nlohmann::json* value = Find(key);
    // Whole numbers are accepted too: a stored 2 is returned as 2.0f.
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

int RemoteConfigStandIn::GetInt(const std::string& key, int defaultValue) const {
    // The range is checked on the wide value, before narrowing: a stored 3000000000 gives the
    // default, not a wrapped number.
    const std::int64_t wide = GetLong(key, defaultValue);
    return wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()
               ? static_cast<int>(wide)
               : defaultValue;
}

std::int64_t RemoteConfigStandIn::GetLong(const std::string& key, std::int64_t defaultValue) const {
    const nlohmann::json* value = Find(key);
    // A number written with a fraction, such as 2.0, does not count as an integer and gives the
    // default.
    return value && value->is_number_integer() ? value->get<std::int64_t>() : defaultValue;
}

std::string RemoteConfigStandIn::GetString(const std::string& key, const std::string& defaultValue) const {
    const nlohmann::json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

}  // namespace Eng
