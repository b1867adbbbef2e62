#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game_framework/views/CoreView.h"

namespace Eng {
class Text;
}

namespace OrvikCore::Game {

class Level;

// The current level's name on the HUD, upper-cased when asked.
class LevelNameDisplay : public CoreView {
public:
    Level* level = nullptr;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Inject(Eng::Di::Injector& in) override;
    void Start() override;

    Eng::Ref<Eng::Text> _txtLevelName;
    bool _upperCase = false;
};

}  // namespace OrvikCore::Game
