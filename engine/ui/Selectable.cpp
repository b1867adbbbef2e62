/*
 * Decides whether a control may react, by its own switch and the canvas groups from its transform
 * up to the root, and lets a button run its click listeners only then.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Eng {

ENG_REGISTER_TYPE(Button);

void Selectable::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("interactable", _interactable);
    v.Field("targetGraphic", targetGraphic);
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        std::vector<CanvasGroup*> groups;
        t->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            // Acted on after the loop, so another group on the same object can still refuse;
            // disabled groups count for nothing.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace Eng
