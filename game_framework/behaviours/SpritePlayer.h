#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <string>
#include <vector>

namespace Eng {
class SpriteRenderer;
}  // namespace Eng

namespace OrvikCore::Game {

// Flips through sprites (asset keys) on the sprite renderer of its object at a frame rate.
class SpritePlayer : public TinyBehaviourUpdate {
public:
    Eng::SpriteRenderer* spriteRenderer();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    std::vector<std::string> _sprites;
    float _rate = 1;  // frames per second
    Eng::Ref<Eng::SpriteRenderer> _spriteRendererCached;
    float _time = 0;
    int _num = 0;
};

}  // namespace OrvikCore::Game
