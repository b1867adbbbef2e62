/*
 * Finds free waiting spots, either in one flat set or in lines tried in list order. Each component
 * gathers its child spots once and keeps raw pointers, so spots added later are not seen. Whether
 * a spot is free is read anew at each query. Nothing here claims a spot: the caller must set its
 * visitorModel before asking again, or it can get the same one.
 */
#include "idle_arcade/views/visitors/VisitorWaitSpots.h"

#include <algorithm>
#include <limits>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/views/visitors/VisitorWaitSpot.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorWaitLine);
ENG_REGISTER_TYPE(VisitorWaitSpots);

namespace {

bool AnyFree(const std::vector<VisitorWaitSpot*>& spots) {
    return std::any_of(spots.begin(), spots.end(), [](const VisitorWaitSpot* s) { return s->IsFree(); });
}

}  // namespace

const std::vector<VisitorWaitSpot*>& VisitorWaitLine::spots() {
    // A flag rather than an empty check, so a line without spots is not searched again on each
    // call.
    if (!_collected) {
        _spots = sceneObject()->GetComponentsInChildren<VisitorWaitSpot>(true);
        _collected = true;
    }
    return _spots;
}

bool VisitorWaitLine::HasFree() { return AnyFree(spots()); }

void VisitorWaitSpots::Fields(Eng::FieldVisitor& v) {
    v.Field("_useLines", _useLines);
    v.Field("_lines", _lines);
}

const std::vector<VisitorWaitSpot*>& VisitorWaitSpots::spots() {
    if (!_collected) {
        _spots = sceneObject()->GetComponentsInChildren<VisitorWaitSpot>(true);
        _collected = true;
    }
    return _spots;
}

bool VisitorWaitSpots::HasFree() {
    if (!_useLines) return AnyFree(spots());
    // Lost lines count as full, and an empty list gives false.
    return std::any_of(_lines.begin(), _lines.end(), [](const Eng::Ref<VisitorWaitLine>& l) { return l && l->HasFree(); });
}

VisitorWaitSpot* VisitorWaitSpots::ClosestFree(const std::vector<VisitorWaitSpot*>& spots, const Eng::Vector3& position) {
    VisitorWaitSpot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (VisitorWaitSpot* spot : spots) {
        if (!spot->IsFree()) continue;
        const float distance = Eng::Vector3::Distance(spot->transform()->position(), position);
        // The strict comparison keeps the earlier spot on a tie: for free spots at distances 4, 2
        // and 2 the second is returned.
        if (distance < bestDistance) {
            best = spot;
            bestDistance = distance;
        }
    }
    return best;
}

VisitorWaitSpot* VisitorWaitSpots::GetFree(const Eng::Vector3& visitorPosition) {
    if (!_useLines) return ClosestFree(spots(), visitorPosition);
    // Line order beats distance: a free spot 10 away in the first line wins over one 1 away in the
    // second.
    for (const Eng::Ref<VisitorWaitLine>& line : _lines)
        if (line && line->HasFree()) return ClosestFree(line->spots(), visitorPosition);
    return nullptr;
}

int VisitorWaitSpots::Count() {
    // Taken and free spots both count.
    if (!_useLines) return static_cast<int>(spots().size());
    int count = 0;
    for (const Eng::Ref<VisitorWaitLine>& line : _lines)
        if (line) count += static_cast<int>(line->spots().size());
    return count;
}

}  // namespace OrvikSDK::Modules::IdleArcade
