#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace Eng {

class Graphic;

// A control the player can use (a button, a slider) that can be switched off.
class Selectable : public Behaviour {
public:
    // The graphic that shows the control's state (a tint in a drawn UI).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own switch, and no canvas group above it that turns interaction off (a group with
    // ignoreParentGroups ends the walk up).
    bool IsInteractable() const;

    void Fields(FieldVisitor& v) override;

private:
    bool _interactable = true;
};

// Runs its click listeners when a primary-button click reaches it while it is interactable. The
// listeners are code, so documents and clones carry none.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Eng
