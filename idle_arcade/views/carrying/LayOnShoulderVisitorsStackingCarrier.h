#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/carrying/VisitorsStackingCarrier.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Game {
class AnimatorParameterApplier;
}

namespace OrvikSDK::Modules::IdleArcade {

// The shoulder: carried visitors are parented under its container, one above the other, and the
// character holds the carry-on-shoulder pose while any sits there.
class LayOnShoulderVisitorsStackingCarrier : public VisitorsStackingCarrier {
public:
    // The container, or the carrier's own transform when the designer set none.
    Eng::Transform* container() const;
    OrvikCore::Game::AnimatorParameterApplier* carryOnShoulder() const { return _carryOnShoulder.Get(); }

    void Fields(Eng::FieldVisitor& v) override;

private:
    Eng::Ref<Eng::Transform> _container;
    Eng::Ref<OrvikCore::Game::AnimatorParameterApplier> _carryOnShoulder;
};

}  // namespace OrvikSDK::Modules::IdleArcade
