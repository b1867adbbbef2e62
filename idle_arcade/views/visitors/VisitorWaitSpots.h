#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorWaitSpot;

// A line of waiting spots: every spot among its children, inactive ones too.
class VisitorWaitLine : public Eng::Behaviour {
public:
    // Collected at the first use.
    const std::vector<VisitorWaitSpot*>& spots();
    bool HasFree();

    void Fields(Eng::FieldVisitor&) override {}

private:
    std::vector<VisitorWaitSpot*> _spots;
    bool _collected = false;
};

// A room's waiting spots, alone or grouped in lines by priority.
class VisitorWaitSpots : public Eng::Behaviour {
public:
    bool IsUseLines() const { return _useLines; }
    bool HasFree();
    // With lines: the first line with a free spot, then its free spot closest to the visitor;
    // without: the closest free spot. Equal distances go to the spot first in children order.
    VisitorWaitSpot* GetFree(const Eng::Vector3& visitorPosition);
    int Count();
    // Every spot among the children, inactive ones too, collected at the first use.
    const std::vector<VisitorWaitSpot*>& spots();

    void Fields(Eng::FieldVisitor& v) override;

private:
    static VisitorWaitSpot* ClosestFree(const std::vector<VisitorWaitSpot*>& spots, const Eng::Vector3& position);

    bool _useLines = false;
    std::vector<Eng::Ref<VisitorWaitLine>> _lines;
    std::vector<VisitorWaitSpot*> _spots;
    bool _collected = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
