#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterModel;

// A place where one visitor waits to be picked up, facing its end direction.
class VisitorWaitSpot : public Eng::Behaviour {
public:
    // The visitor that claimed the spot; none: free.
    VisitorCharacterModel* visitorModel = nullptr;

    bool IsFree() const { return visitorModel == nullptr; }
    const Eng::Vector3& visitorEndDirection() const { return _visitorEndDirection; }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Vector3 _visitorEndDirection{0, 0, 1};
};

}  // namespace OrvikSDK::Modules::IdleArcade
