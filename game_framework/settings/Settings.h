#pragma once

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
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
// to load again. A process reset (Eng::ProcessState) forgets what was read, changes included.
template <class T>
class Settings : public SettingsSO {
public:
    static T& def() {
        if (_cachedDefault) [[likely]] return *_cachedDefault;
        return LoadDefault();
    }

private:
    static std::string Path() { return "Settings/" + std::string(Eng::TypeRegistry::SimpleName<T>()); }

    static T& LoadDefault() {
        [[maybe_unused]] static const bool resetRegistered =
            Eng::ProcessState::Register(&Forget, Eng::ProcessState::Stage::Data);
        const std::string path = Path();
        _cachedDefault = Eng::Resources::Load<T>(path);
        if (_cachedDefault) return *_cachedDefault;
        // A malformed asset has been reported by the loader; a missing one is reported here, once.
        if (!_reported && !Eng::Assets::Exists(Eng::Resources::KeyOf(path))) {
            _reported = true;
            Eng::Debug::LogError("Settings asset \"" + path + "\" is missing (" +
                                 Eng::Assets::PathOf(Eng::Resources::KeyOf(path)).string() +
                                 "); its code defaults are used.");
        }
        if (!_codeDefaults) _codeDefaults = std::make_unique<T>();
        return *_codeDefaults;
    }

    static void Forget() {
        if (_cachedDefault) Eng::Assets::Unload(Eng::Resources::KeyOf(Path()));
        _cachedDefault.reset();
        _codeDefaults.reset();
        _reported = false;
    }

    static inline std::shared_ptr<T> _cachedDefault;
    static inline std::unique_ptr<T> _codeDefaults;
    static inline bool _reported = false;
};

}  // namespace OrvikCore::Game
