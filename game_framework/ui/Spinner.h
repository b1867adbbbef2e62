#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <vector>

namespace Eng {
class Image;
}  // namespace Eng

namespace OrvikCore::Game {

// A bright spot running round a ring of images once per `duration` seconds, fading off linearly
// over `d` parts down to `minAlpha`.
class Spinner : public TinyBehaviourUpdate {
public:
    std::vector<Eng::Ref<Eng::Image>> parts;
    float minAlpha = 0.5f;
    float duration = 2;
    float d = 1;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void UpdateSelf(float dt) override;

    float _tick = 0;
};

}  // namespace OrvikCore::Game
