#pragma once

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"

#include <memory>
#include <string>

namespace OrvikCore::Game {

// Base of settings assets: a data asset with nothing added.
class SettingsSO {
public:
    virtual ~SettingsSO() = default;
};

// Marks settings whose asset the asset tools must not create by themselves.
struct DoNotAutoCreateSettingsAssetAttribute {};

// A settings class T keeps one shared asset, loaded from "Settings/<T's class name>" at the first
// read. A missing asset is an error: the reader gets the code defaults, and the next read tries
// to load again.
template <class T>
class Settings : public SettingsSO {
public:
    static T& def() {
        if (_cachedDefault) [[likely]] return *_cachedDefault;
        return LoadDefault();
    }

private:
    static T& LoadDefault() {
        const std::string path = "Settings/" + std::string(Eng::TypeRegistry::SimpleName<T>());
        _cachedDefault = Eng::Resources::Load<T>(path);
        if (_cachedDefault) return *_cachedDefault;
        // A malformed asset has been reported by the loader; a missing one is reported here, once.
        static bool reported = false;
        if (!reported && !Eng::Assets::Exists(Eng::Resources::KeyOf(path))) {
            reported = true;
            Eng::Debug::LogError("Settings asset \"" + path + "\" is missing (" +
                                 Eng::Assets::PathOf(Eng::Resources::KeyOf(path)).string() +
                                 "); its code defaults are used.");
        }
        static T codeDefaults;
        return codeDefaults;
    }

    static inline std::shared_ptr<T> _cachedDefault;
};

}  // namespace OrvikCore::Game
