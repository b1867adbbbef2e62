/*
 * Keeps a stack's button and the raycast blocking of its children in step with its fold state.
 * Start sets the children once from the present state, then lets the stack's onChange drive
 * Validate. The click handler never touches the children itself; it only asks the stack to fold or
 * unfold.
 */
#include "game_framework/ui/layout/PivotStackLayoutControl.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PivotStackLayoutControl);

Eng::Button* PivotStackLayoutControl::button() {
    if (!_button) _button = GetComponent<Eng::Button>();
    return _button.Get();
}

PivotStackLayout* PivotStackLayoutControl::layout() {
    if (!_layout) _layout = GetComponent<PivotStackLayout>();
    return _layout.Get();
}

void PivotStackLayoutControl::Start() {
    PivotStackLayout* stack = layout();
    if (!stack) return;
    // Until onChange first fires, this call alone brings the children in line with the stack.
    Validate(stack->showsUnfolded());
    _onChange = stack->onChange.On([this](bool unfold) { Validate(unfold); });
    if (Eng::Button* b = button())
        _clickListener = b->onClick.AddListener([this] {
            PivotStackLayout* s = layout();
            if (!s) return;
            if (s->unfold) s->Fold(s->foldDuration);
            else s->Unfold(s->unfoldDuration);
        });
}

void PivotStackLayoutControl::OnDestroy() {
    if (_onChange) _onChange->Off();
    // Reads the cached reference, not button(), so teardown starts no new component lookup.
    if (Eng::Button* b = _button.Get()) b->onClick.RemoveListener(_clickListener);
}

void PivotStackLayoutControl::Validate(bool unfold) {
    Eng::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* group = t->GetChild(i)->GetComponent<Eng::CanvasGroup>()) group->blocksRaycasts = unfold;
}

}  // namespace OrvikCore::Game
