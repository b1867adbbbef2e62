/*
 * Sums the heights of content's children and writes the capped result to the layout element. The
 * layout system triggers the sum through both of its set-layout calls, and SetDirty asks for such
 * a pass, either at once or a frame later when a rebuild is already running.
 */
#include "game_framework/ui/layout/AdjustLayoutPreferredHeight.h"

#include "engine/data/TypeRegistry.h"
#include "engine/routines/Routine.h"

namespace OrvikCore::Game {
namespace {

// The reference is taken by value, so it lives in the coroutine across the wait, and it is
// resolved only afterwards because the rectangle may be gone by then.
Eng::Routine MarkNextFrame(Eng::Ref<Eng::RectTransform> rect) {
    co_await Eng::WaitForNextFrame{};
    if (Eng::RectTransform* r = rect.Get()) Eng::LayoutRebuilder::MarkLayoutForRebuild(*r);
}

}  // namespace

ENG_REGISTER_TYPE(AdjustLayoutPreferredHeight);

void AdjustLayoutPreferredHeight::Fields(Eng::FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("content", content);
    v.Field("maxHeight", maxHeight);
}

Eng::RectTransform* AdjustLayoutPreferredHeight::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

Eng::LayoutElement* AdjustLayoutPreferredHeight::layoutElement() {
    if (!_layoutElement) _layoutElement = GetComponent<Eng::LayoutElement>();
    return _layoutElement.Get();
}

void AdjustLayoutPreferredHeight::Recompute() {
    const Eng::RectTransform* measured = content.Get();
    Eng::LayoutElement* element = layoutElement();
    if (!measured || !element) return;
    const auto* group = measured->GetComponent<Eng::VerticalLayoutGroup>();
    // Without a vertical group on content, the children count as stacked with no gaps.
    const float spacing = group ? group->spacing : 0.0f;
    float height = 0.0f;
    for (int i = 0; i < measured->childCount(); ++i) {
        const auto* child = dynamic_cast<const Eng::RectTransform*>(measured->GetChild(i));
        if (!child) continue;
        // One spacing is added per child, the first included: three children of 50 with spacing 10
        // give 180.
        height += spacing + child->rect().height;
        // Once the cap is reached, further children can't change the result, so the loop stops.
        if (height >= maxHeight) {
            height = maxHeight;
            break;
        }
    }
    element->SetPreferredHeight(height);
}

void AdjustLayoutPreferredHeight::SetDirty() {
    Eng::RectTransform* rect = rectTransform();
    if (!rect || !isActiveAndEnabled()) return;
    if (Eng::LayoutRebuilder::IsRebuildingLayout()) StartRoutine(MarkNextFrame(rect));
    else Eng::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace OrvikCore::Game
