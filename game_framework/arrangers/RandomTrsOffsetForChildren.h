#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/behaviours/TinyBehaviour.h"

#include <vector>

namespace OrvikCore::Game {

// Offsets each child's pose at random from the pose it had when first seen, so validating again
// re-rolls the offsets instead of adding them up.
class RandomTrsOffsetForChildren : public TinyBehaviourArrange {
public:
    struct CachedTRS {
        Eng::Ref<Eng::Transform> child;
        Eng::Vector3 position;
        Eng::Vector3 angles;
        Eng::Vector3 scale;
        void Fields(Eng::FieldVisitor& v);
    };

    // Puts every recorded child back in its first pose and forgets the records.
    void Reset();
    bool IsUniform() const { return _uniform; }
    bool IsScale() const { return _randomScale; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void ValidateInternal(bool animate) override;

    bool _randomPosition = false;
    Eng::Vector3 _minPositionOffset;
    Eng::Vector3 _maxPositionOffset;
    bool _randomAngles = false;
    Eng::Vector3 _minAnglesOffset;
    Eng::Vector3 _maxAnglesOffset;
    bool _randomScale = false;
    bool _uniform = false;
    Eng::Vector3 _minScaleOffset;
    Eng::Vector3 _maxScaleOffset;
    float _minScaleOffsetUniform = 0;
    float _maxScaleOffsetUniform = 0;
    std::vector<CachedTRS> _cached;
};

}  // namespace OrvikCore::Game
