#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/behaviours/FollowTarget.h"
#include "game_framework/core/CoreBehaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

// The arrow that floats above what the player should go to next.
class AboveArrow : public OrvikCore::Game::CoreBehaviour {
public:
    OrvikCore::Game::FollowTarget* follow() const { return _follow.Get(); }
    void Show() { sceneObject()->SetActive(true); }
    void Hide() { sceneObject()->SetActive(false); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<OrvikCore::Game::FollowTarget> _follow;
};

}  // namespace OrvikSDK::Modules::IdleArcade
