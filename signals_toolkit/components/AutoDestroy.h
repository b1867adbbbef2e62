#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace OrvikCore::Tools {

// Destroys its object after a random delay, optionally shrinking it to nothing first.
class AutoDestroy : public Eng::Behaviour {
public:
    Eng::Vector2 destroyDelayMinMax{1.0f, 3.0f};  // seconds, both ends possible
    bool scaleDown = true;
    float scaleDownDuration = 0.35f;
    Eng::Ease scaleDownEase = Eng::Ease::InBack;

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace OrvikCore::Tools
