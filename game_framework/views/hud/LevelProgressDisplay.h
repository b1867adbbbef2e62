#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class Slider;
}

namespace OrvikCore::Game {

// The level's progress bar on the HUD.
class LevelProgressDisplay : public CoreView {
public:
    void SetProgress(float value);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Ref<Eng::Slider> _slider;
};

}  // namespace OrvikCore::Game
