#pragma once

namespace OrvikCore::Game {

// A value computed in memory and never saved.
template <class T>
class RuntimeProperty {
public:
    virtual ~RuntimeProperty() = default;
    virtual T value() const = 0;
};

}  // namespace OrvikCore::Game
