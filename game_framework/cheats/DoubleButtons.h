#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "game_framework/core/CoreBehaviour.h"

namespace OrvikCore::Game {

// The two hidden tap areas the cheat panel's patterns are tapped on: left is 1, right is 2.
class DoubleButtons : public CoreBehaviour {
public:
    Eng::Button* btnLeft() const { return _btnLeft.Get(); }
    Eng::Button* btnRight() const { return _btnRight.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Button> _btnLeft;
    Eng::Ref<Eng::Button> _btnRight;
};

}  // namespace OrvikCore::Game
