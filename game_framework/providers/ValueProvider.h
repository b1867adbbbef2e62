#pragma once

#include <any>

#include "game_framework/core/InjCoreBehaviour.h"

namespace OrvikCore::Game {

// A scene object's source of a setting value, from an upgrade or from code.
class ValueProvider : public InjCoreBehaviour {
public:
    virtual std::any valueRaw() = 0;

protected:
    ValueProvider() = default;
};

template <class T>
class ValueProviderOf : public ValueProvider {
public:
    std::any valueRaw() override { return std::any(value()); }
    virtual T value() = 0;

protected:
    ValueProviderOf() = default;
};

class IntValueProvider : public ValueProviderOf<int> {
protected:
    IntValueProvider() = default;
};

}  // namespace OrvikCore::Game
