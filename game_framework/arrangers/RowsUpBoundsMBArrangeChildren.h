#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"

#include <vector>

namespace OrvikCore::Game {

// Upward stacks of _top items, _rows stacks side by side along x per z-row.
class RowsUpBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    bool IsManualSizeXZ() const { return _manualSizeXZ; }
    const std::vector<Eng::Vector3>& GetChildrenPositions() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    bool _manualSizeXZ = false;
    float _sizeX = 0;
    float _sizeZ = 0;
    int _rows = 1;
    int _top = 5;
    bool _alignCenterX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1;
};

}  // namespace OrvikCore::Game
