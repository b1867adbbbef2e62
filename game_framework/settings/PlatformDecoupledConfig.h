#pragma once

#include "engine/data/AssetRef.h"
#include "engine/data/FieldVisitor.h"

#include <string>

namespace OrvikCore::Game {

class PlatformDecoupledConfigBase {};

// A settings value with a common value, per-platform values and a run-time override that wins
// over both. The override lives in memory only and is never part of the asset.
template <class T>
class PlatformDecoupledConfig : public PlatformDecoupledConfigBase {
public:
    PlatformDecoupledConfig() = default;
    explicit PlatformDecoupledConfig(T commonValue) : _commonValue(std::move(commonValue)) {}

    const T& value() const {
        if (_useRuntimeValue) return _runtimeValue;
        // The build targets Android; the other platform values are carried, not read.
        if (_decoupled) return _androidValue;
        return _commonValue;
    }

    void SetRuntimeValue(T value) {
        _useRuntimeValue = true;
        _runtimeValue = std::move(value);
    }

    void ResetRuntimeValue() {
        _useRuntimeValue = false;
        _runtimeValue = T{};
    }

    void Fields(Eng::FieldVisitor& v) {
        v.Field("_commonValue", _commonValue);
        v.Field("_androidValue", _androidValue);
        v.Field("_iosValue", _iosValue);
        v.Field("_webGlValue", _webGlValue);
        v.Field("_decoupled", _decoupled);
    }

private:
    T _commonValue{};
    T _androidValue{};
    T _iosValue{};
    T _webGlValue{};
    bool _decoupled = false;
    bool _useRuntimeValue = false;
    T _runtimeValue{};
};

class BoolPlatformDecoupledConfig : public PlatformDecoupledConfig<bool> {
public:
    using PlatformDecoupledConfig<bool>::PlatformDecoupledConfig;
};

class IntPlatformDecoupledConfig : public PlatformDecoupledConfig<int> {
public:
    using PlatformDecoupledConfig<int>::PlatformDecoupledConfig;
};

class FloatPlatformDecoupledConfig : public PlatformDecoupledConfig<float> {
public:
    using PlatformDecoupledConfig<float>::PlatformDecoupledConfig;
};

class StringPlatformDecoupledConfig : public PlatformDecoupledConfig<std::string> {
public:
    using PlatformDecoupledConfig<std::string>::PlatformDecoupledConfig;
};

// A scene-object template, by asset key.
class SceneObjectPlatformDecoupledConfig : public PlatformDecoupledConfig<Eng::AssetRef> {
public:
    using PlatformDecoupledConfig<Eng::AssetRef>::PlatformDecoupledConfig;
};

}  // namespace OrvikCore::Game
