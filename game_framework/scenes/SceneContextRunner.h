#pragma once

#include "engine/scene/Behaviour.h"

namespace OrvikCore::Game {

// On the gameplay scene's context object: at its first frame it makes sure the root container is
// filled and hands the scene context to the level manager, which runs it once the level exists.
class SceneContextRunner : public Eng::Behaviour {
public:
    void Start() override;
};

}  // namespace OrvikCore::Game
