#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "game_framework/behaviours/TinyBehaviour.h"

namespace OrvikCore::Game {

class BoundsMB;

// Lays out the objects carrying a BoundsMB (its own and its active descendants', expected on
// direct children) by their boxes. Its three lists are made once and refilled in place, since
// piles of carried items are re-arranged on every pick-up and drop.
class BoundsMBArrangeChildren : public TinyBehaviourArrange {
public:
    const Eng::Vector3& start() const { return _start; }
    void SetStart(const Eng::Vector3& value) { _start = value; }
    const Eng::Vector3& gap() const { return _gap; }
    void SetGap(const Eng::Vector3& value) { _gap = value; }

    // Collects the bounds components and their boxes, in hierarchy order.
    void Prepare();
    // One local position per collected component, in collection order.
    virtual const std::vector<Eng::Vector3>& GetChildrenPositions() = 0;
    // Moves every collected component's object to its place, all at once over the duration.
    void ValidateWithAnimation(float durationPerChildren, Eng::Ease ease);

    const std::vector<BoundsMB*>& boundsComponents() const { return _boundsMb; }

    void Fields(Eng::FieldVisitor& v) override;

protected:
    BoundsMBArrangeChildren() = default;
    void ValidateInternal(bool animate) override;

    Eng::Vector3 _start;
    Eng::Vector3 _gap;
    std::vector<BoundsMB*> _boundsMb;
    std::vector<Eng::Bounds> _bounds;
    std::vector<Eng::Vector3> _result;
};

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

// End to end along an axis.
class StraightBoundsMBArrangeChildren : public BoundsMBArrangeChildren {
public:
    const Eng::Vector3& axis() const { return _axis; }
    void SetAxis(const Eng::Vector3& value) { _axis = value; }
    const std::vector<Eng::Vector3>& GetChildrenPositions() override;
    void Fields(Eng::FieldVisitor& v) override;

protected:
    Eng::Vector3 _axis;
};

}  // namespace OrvikCore::Game
