/*
 * Turns the use of a visitor into a signal on the hub its view carries, sending the acting
 * character together with the visitor's model, which the injected collection looks up by view.
 */
#include "idle_arcade/views/visitors/VisitorInteractItem.h"

#include "engine/data/TypeRegistry.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorInteractItem);

void VisitorInteractItem::Inject(Eng::Di::Injector& in) {
    InteractItem::Inject(in);
    in(visitorCollection);
}

VisitorCharacterView* VisitorInteractItem::visitor() {
    if (!_visitor) _visitor = GetComponent<VisitorCharacterView>();
    return _visitor.Get();
}

void VisitorInteractItem::Interact(InteractorCharacterModel* interactorModel) {
    VisitorCharacterView* view = visitor();
    // Without a view or hub the interaction is dropped silently; visitorCollection must have been
    // injected by now.
    if (!view || !view->hub) return;
    view->hub->Get<IASgnl::VisitorSignals::Interact>()->Dispatch(interactorModel, visitorCollection->GetModelBy(view));
}

}  // namespace OrvikSDK::Modules::IdleArcade
