#pragma once

#include "engine/scene/Ref.h"
#include "game_framework/behaviours/AimTarget.h"
#include "game_framework/behaviours/FollowTarget.h"
#include "game_framework/core/CoreBehaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

// A disc on the ground that marks a point; whoever shows it gives it targets to follow and face.
class DiscPointer : public OrvikCore::Game::CoreBehaviour {
public:
    // The components on its own object, found at the first use.
    OrvikCore::Game::FollowTarget* follow();
    OrvikCore::Game::AimTarget* aim();
    void Show();
    void Hide();

    void Fields(Eng::FieldVisitor&) override {}

private:
    Eng::Ref<OrvikCore::Game::FollowTarget> _follow;
    Eng::Ref<OrvikCore::Game::AimTarget> _aim;
};

}  // namespace OrvikSDK::Modules::IdleArcade
