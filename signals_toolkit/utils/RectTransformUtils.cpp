#include "signals_toolkit/utils/RectTransformUtils.h"

#include "engine/core/Debug.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace OrvikCore::Tools {

using Eng::Vector3;

namespace {

// Where x (the pivot's coordinate) may go on one axis so that the target's edges stay within
// the parent's; when the target is the larger, the two limits swap roles.
float KeepBetween(float x, float lo, float hi, bool parentLarger) {
    if (parentLarger) return x < lo ? lo : (x > hi ? hi : x);
    return x < hi ? hi : (x > lo ? lo : x);
}

}  // namespace

void RectTransformUtils::KeepInsideParent(Eng::RectTransform& target, bool forceRebuildLayoutImmediate, float padding) {
    auto* parent = dynamic_cast<Eng::RectTransform*>(target.parent());
    if (!parent) {
        Eng::Debug::LogError("Parent is not RectTransform");
        return;
    }
    if (forceRebuildLayoutImmediate) Eng::LayoutRebuilder::ForceRebuildLayoutImmediate(target);
    std::array<Vector3, 4> p, t;
    parent->GetWorldCorners(p);
    target.GetWorldCorners(t);
    Vector3 pos = target.position();
    const float pL = p[0].x, pB = p[0].y, pR = p[2].x, pT = p[2].y;
    const float tL = t[0].x, tB = t[0].y, tR = t[2].x, tT = t[2].y;
    pos.x = KeepBetween(pos.x, pL + (pos.x - tL) + padding, pR - (tR - pos.x) - padding, pR - pL > tR - tL);
    pos.y = KeepBetween(pos.y, pB + (pos.y - tB) + padding, pT - (tT - pos.y) - padding, pT - pB > tT - tB);
    target.SetPosition(pos);
}

}  // namespace OrvikCore::Tools
