#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <string>

namespace Eng {
class Text;
}

namespace OrvikCore::Game {

// Shows an overlay while the screen is held the wrong way round.
class RatioChecker : public Eng::Behaviour {
public:
    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

    Eng::Ref<Eng::SceneObject> _overlay;
    bool _portrait = false;
    std::string _textForMobile;
    std::string _textForDesktop;
    Eng::Ref<Eng::Text> _txtLabel;
    bool _enableForDesktop = false;
    // Designer values the checker never writes: with a screen of exactly this size it does nothing.
    int _width = 0;
    int _height = 0;
};

}  // namespace OrvikCore::Game
