#pragma once

#include "engine/pathfinding/PathAgent.h"
#include "engine/scene/Ref.h"
#include "idle_arcade/views/characters/CharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

// A visitor: walks by its path-finding agent, and may run away when left waiting too long.
class VisitorCharacterView : public CharacterView {
public:
    bool CanEscape() const { return _canEscape; }
    float escapeTime() const { return _escapeTime; }
    // The path-finding agent on the view's object, found at the first use.
    Eng::PathAgent* pathAgent();

    void Fields(Eng::FieldVisitor& v) override;

private:
    bool _canEscape = false;
    float _escapeTime = 0;
    Eng::Ref<Eng::PathAgent> _pathAgent;
};

}  // namespace OrvikSDK::Modules::IdleArcade
