#pragma once

#include <string>

namespace OrvikCore::Game {

// One named game state; each concrete state class returns a fixed name.
class State {
public:
    virtual ~State() = default;
    virtual std::string id() const = 0;
};

}  // namespace OrvikCore::Game
