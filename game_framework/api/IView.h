#pragma once

namespace OrvikCore::Game {

// Marks views.
class IView {
public:
    virtual ~IView() = default;
};

}  // namespace OrvikCore::Game
