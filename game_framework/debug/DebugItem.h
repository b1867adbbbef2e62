#pragma once

namespace OrvikCore::Game {

// Base of the items a debug display can show.
class DebugItem {
public:
    virtual ~DebugItem() = default;
};

// A text item; it draws itself nowhere (the drawer draws the labels).
class LabelDebugItem : public DebugItem {
public:
    void Draw() {}
};

}  // namespace OrvikCore::Game
