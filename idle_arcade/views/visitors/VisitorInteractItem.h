#pragma once

#include "engine/scene/Ref.h"
#include "idle_arcade/views/interact/InteractItem.h"

namespace OrvikSDK::Modules::IdleArcade {

class VisitorCharacterView;
class VisitorCollection;

// The visitor's item: a character that uses it picks the visitor up.
class VisitorInteractItem : public InteractItem {
public:
    // The collection of the room whose container made the visitor.
    VisitorCollection* visitorCollection = nullptr;

    int priority() const override { return 500; }
    // VisitorSignals.Interact on the visitor's room hub.
    void Interact(InteractorCharacterModel* interactorModel) override;

    // The visitor view on the same object, found on first use and kept.
    VisitorCharacterView* visitor();

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Ref<VisitorCharacterView> _visitor;
};

}  // namespace OrvikSDK::Modules::IdleArcade
