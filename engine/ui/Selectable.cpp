#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Eng {

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        std::vector<CanvasGroup*> groups;
        t->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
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
