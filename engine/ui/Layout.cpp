/*
 * Measures and places the children of layout groups, one axis at a time. A change marks the
 * outermost enclosing group, and the marked roots are later rebuilt in one batch; a rebuild can
 * also be forced at once. Each rebuild makes four walks over the subtree: measure widths, set
 * widths, measure heights, set heights. The first walk also collects each group's child list,
 * which the other three rely on, so their order must stay.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace Eng {

ENG_REGISTER_TYPE(LayoutElement);
ENG_REGISTER_TYPE(HorizontalLayoutGroup);
ENG_REGISTER_TYPE(VerticalLayoutGroup);

void LayoutElement::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("minWidth", minWidthValue);
    v.Field("minHeight", minHeightValue);
    v.Field("preferredWidth", preferredWidthValue);
    v.Field("preferredHeight", preferredHeightValue);
    v.Field("flexibleWidth", flexibleWidthValue);
    v.Field("flexibleHeight", flexibleHeightValue);
}

void RectOffset::Fields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("right", right);
    v.Field("top", top);
    v.Field("bottom", bottom);
}

void LayoutGroup::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
    v.Field("childForceExpandWidth", childForceExpandWidth);
    v.Field("childForceExpandHeight", childForceExpandHeight);
}

namespace {

// Components that are not Behaviours have no enabled state and so take part regardless.
bool Participates(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

// Matches are collected before f runs, so the loop by index is over before a callback can change
// the object's component list.
template <class T, class F>
void ForEachOn(Transform* t, F&& f) {
    SceneObject* o = t->sceneObject();
    std::vector<T*> found;
    for (int i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        if (auto* x = dynamic_cast<T*>(c); x && Participates(c)) found.push_back(x);
    }
    for (T* x : found) f(*x);
}

// Children come before their parent, because a group's preferred size is built from the sizes its
// children ask for. An inactive object is left out with its whole subtree.
template <class F>
void PostOrder(Transform* t, F&& f) {
    if (!t->sceneObject()->activeInHierarchy()) return;
    for (int i = 0; i < t->childCount(); ++i) PostOrder(t->GetChild(i), f);
    f(t);
}

// Parents come before children, because a group needs its own final size before it can divide it.
template <class F>
void PreOrder(Transform* t, F&& f) {
    if (!t->sceneObject()->activeInHierarchy()) return;
    f(t);
    for (int i = 0; i < t->childCount(); ++i) PreOrder(t->GetChild(i), f);
}

// Constant-initialised, so reading it needs no guard: it is asked twice a frame.
constinit std::vector<Ref<RectTransform>> s_marked;
std::vector<Ref<RectTransform>>& Marked() { return s_marked; }
bool rebuilding = false;

float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

}  // namespace

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float best = -1.0f;
    float forced = -1.0f;
    ForEachOn<ILayoutElement>(const_cast<RectTransform*>(&rect), [&](ILayoutElement& e) {
        const float v = axis == 0 ? e.preferredWidth() : e.preferredHeight();
        const float m = axis == 0 ? e.minWidth() : e.minHeight();
        // A LayoutElement with a preferred size set overrides the other components, even with a
        // smaller value, but never goes below its own minimum. Beside a text that asks for 80, a
        // preferred size of 50 with a minimum of 60 gives 60.
        if (dynamic_cast<LayoutElement*>(&e)) {
            if (v >= 0.0f) forced = std::max(v, m);
            return;
        }
        best = std::max({best, v, m});
    });
    if (forced >= 0.0f) return forced;
    return std::max(best, 0.0f);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Collects the children as plain pointers that stay in use until the next horizontal input pass,
// so this has to run before the group measures or places anything.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (!child || !child->sceneObject()->activeInHierarchy()) continue;
        LayoutElement* le = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
        _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    // With both anchors on the same edge, the parent's size drops out and sizeDelta is the child's
    // actual size. Only this axis is changed, so the other pass's result survives.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorMin(amin);
    child.SetAnchorMax(amax);
    Vector2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    Vector2 ap = child.anchoredPosition();
    // The anchored position refers to the pivot, and y grows upwards while pos counts down from
    // the top. With pos 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes -30.
    ap[axis] = axis == 0 ? pos + size * child.pivot().x : -pos - size * (1.0f - child.pivot().y);
    child.SetAnchoredPosition(ap);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(1); }

// Along the stacking direction sizes add up; across it the largest child decides. Children of 30
// and 50 with spacing 10 and padding 5 on each side ask for 100 along and 60 across.
void HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) {
    const bool main = axis == (_vertical ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    float total = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float sum = 0.0f, largest = 0.0f;
    for (RectTransform* c : _rectChildren) {
        const float s = control ? LayoutUtility::GetPreferredSize(*c, axis) : Size(c->rect(), axis);
        sum += s;
        largest = std::max(largest, s);
    }
    // There is one gap fewer than children. The empty check also keeps the unsigned size() - 1
    // from wrapping round.
    if (main && !_rectChildren.empty()) sum += spacing * static_cast<float>(_rectChildren.size() - 1);
    _preferred[axis] = total + (main ? sum : largest);
}

void HorizontalOrVerticalLayoutGroup::Lay(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt || _rectChildren.empty()) return;
    const bool main = axis == (_vertical ? 1 : 0);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float available = Size(rt->rect(), axis) - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float align = GetAlignmentOnAxis(axis);
    std::vector<float> sizes;
    // A child whose size is not controlled has its current size written back later as sizeDelta,
    // so a stretched child keeps its size when its anchors are brought together.
    for (RectTransform* c : _rectChildren)
        sizes.push_back(control ? LayoutUtility::GetPreferredSize(*c, axis) : Size(c->rect(), axis));
    if (!main) {
        for (std::size_t i = 0; i < _rectChildren.size(); ++i) {
            // Across the stacking direction a child fills the space only if its size is both
            // controlled and expanded; otherwise it keeps its size and is aligned.
            const float size = control && expand ? available : sizes[i];
            SetChildAlongAxis(*_rectChildren[i], axis, start + (available - size) * align, size);
        }
        return;
    }
    float total = spacing * static_cast<float>(sizes.size() - 1);
    for (float s : sizes) total += s;
    // With 200 available, children of 30 and 50 and spacing 10, extra is 110. Expanding adds 55 to
    // each cell, giving 85 and 105; without it, centre alignment starts the row 55 in. A negative
    // extra is never shared out, so centred children stick out equally at both ends.
    const float extra = available - total;
    const float share = expand && extra > 0.0f ? extra / static_cast<float>(sizes.size()) : 0.0f;
    float pos = start + (share > 0.0f ? 0.0f : extra * align);
    for (std::size_t i = 0; i < _rectChildren.size(); ++i) {
        const float cell = sizes[i] + share;
        // An uncontrolled child keeps its size and is aligned inside its widened cell.
        const float size = control ? cell : sizes[i];
        SetChildAlongAxis(*_rectChildren[i], axis, pos + (cell - size) * align, size);
        pos += cell + spacing;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Transform* root = &rect;
    PostOrder(root, [](Transform* t) { ForEachOn<ILayoutElement>(t, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); }); });
    PreOrder(root, [](Transform* t) { ForEachOn<ILayoutController>(t, [](ILayoutController& c) { c.SetLayoutHorizontal(); }); });
    PostOrder(root, [](Transform* t) { ForEachOn<ILayoutElement>(t, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); }); });
    PreOrder(root, [](Transform* t) { ForEachOn<ILayoutController>(t, [](ILayoutController& c) { c.SetLayoutVertical(); }); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // The outermost rectangle whose parents keep laying out their children.
    RectTransform* root = &rect;
    // A group's size can affect the group above it, so the climb goes on until a parent has no
    // active group. For a text in a row inside a column, the column is marked.
    for (Transform* p = rect.parent(); p; p = p->parent()) {
        auto* prt = dynamic_cast<RectTransform*>(p);
        bool isGroup = false;
        if (prt) ForEachOn<ILayoutGroup>(prt, [&](ILayoutGroup&) { isGroup = true; });
        if (!isGroup) break;
        root = prt;
    }
    UISystem::Instance().LayoutMarked();
    // Several changes under one root lead to a single rebuild.
    for (const Ref<RectTransform>& r : Marked())
        if (r.Get() == root) return;
    Marked().emplace_back(root);
}

bool LayoutRebuilder::IsRebuildingLayout() { return rebuilding; }

namespace {
// Apart from the check, which runs twice a frame and mostly finds nothing marked.
[[gnu::noinline]] void RebuildBatch() {
    std::vector<Ref<RectTransform>> batch;
    // Taking the list away first lets layouts mark new roots during the rebuild without disturbing
    // this loop; those wait for the next call.
    batch.swap(Marked());
    rebuilding = true;
    // A rectangle may be gone by the time its turn comes, so each reference is resolved just
    // before use.
    for (const Ref<RectTransform>& r : batch)
        if (RectTransform* rt = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    rebuilding = false;
}
}  // namespace

// A call made from within a batch does nothing, so batches do not nest.
void LayoutRebuilder::RebuildMarked() {
    if (!rebuilding && !Marked().empty()) RebuildBatch();
}

}  // namespace Eng
