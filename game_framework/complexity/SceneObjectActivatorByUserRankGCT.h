#pragma once

#include "engine/scene/Behaviour.h"
#include "game_framework/complexity/UserRank.h"
#include "signals_toolkit/tools/ToolkitEnums.h"

namespace OrvikCore::Game {

// A level object shown only for some user ranks. Hidden when it wakes, unless the tuner has
// already decided.
class SceneObjectActivatorByUserRankGCT : public Eng::Behaviour {
public:
    Tools::CompareOperation activateWhenUserRank() const { return _activateWhenUserRank; }
    UserRank rank() const { return _rank; }
    void Set(Tools::CompareOperation op, UserRank rank) { _activateWhenUserRank = op, _rank = rank; }
    // Shows or hides the object for the player's rank.
    void Apply(UserRank userRank);

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    Tools::CompareOperation _activateWhenUserRank = Tools::CompareOperation::GreatEqual;
    UserRank _rank = UserRank::None;
    bool _decided = false;
};

}  // namespace OrvikCore::Game
