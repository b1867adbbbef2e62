#pragma once

#include "engine/data/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace OrvikCore::Game {

// An editable box in its object's local space: the size that bounds arrangers and level items
// read.
class BoundsMB : public Eng::Component {
public:
    Eng::Vector3 center;
    Eng::Vector3 size;

    Eng::Bounds ToBounds() const { return {center, size}; }
    operator Eng::Bounds() const { return ToBounds(); }

    void Fields(Eng::FieldVisitor& v) override;
};

}  // namespace OrvikCore::Game
