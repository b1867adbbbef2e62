/*
 * Declares an arranger that keeps an axis vector and overrides the position query of its
 * bounds-based parent.
 */
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"

#include <vector>

namespace OrvikCore::Game {

// End to end along an axis.
class StraightBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    const Eng::Vector3& axis() const { return _axis; }
    // Stores the vector as given, without normalizing it or recomputing positions here.
    void SetAxis(const Eng::Vector3& value) { _axis = value; }
    const std::vector<Eng::Vector3>& GetChildrenPositions() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Vector3 _axis;
};

}  // namespace OrvikCore::Game
