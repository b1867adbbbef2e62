#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "game_framework/arrangers/BoundsMBArrangeChildren.h"

#include <vector>

namespace OrvikCore::Game {

// Layers of _rows x _cols items: items advance along x by their own width, rows along z by one
// cell depth, and a full layer is followed by the next one on top.
class GridBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    bool IsAutoSize() const { return _autoSize; }
    const std::vector<Eng::Vector3>& GetChildrenPositions() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    bool _autoSize = true;
    float _sizeX = 0;
    float _sizeY = 0;
    float _sizeZ = 0;
    int _rows = 1;
    int _cols = 1;
    bool _alignEdgeX = false;
    bool _alignEdgeZ = false;
    float _axisZ = 1;  // -1 lays rows toward -z
};

}  // namespace OrvikCore::Game
