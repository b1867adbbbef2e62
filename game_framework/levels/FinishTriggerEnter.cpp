/*
 * Announces one finisher on the hub when it enters the volume, then stops reacting.
 */
#include "game_framework/levels/FinishTriggerEnter.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/levels/Level.h"
#include "game_framework/signals/OCSgnl.h"
#include "signals_toolkit/physics/ContactSignals.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(FinishTriggerEnter);

void FinishTriggerEnter::Awake() {
    auto& enter = Tools::Physics::ContactSignals::AddTriggerEnterSignal(*sceneObject());
    enter.On([this](const Tools::Physics::ContactSignals::Contact& contact) {
             if (_triggered || !contact.other) return;
             // The touching object may be a child of the finisher, so the search climbs its
             // parents.
             auto* finisher = contact.other->sceneObject()->GetComponentInParent<IFinisher>(true);
             if (!finisher) return;
             // Set before the dispatch, so a contact raised from a Reached handler cannot announce
             // a second finisher; without a hub the trigger is spent silently.
             _triggered = true;
             if (hub) hub->Get<OCSgnl::FinishTriggerSignals::Reached>()->Dispatch(finisher);
         })
        ->OffWhen([this] { return _triggered; }, false);
}

}  // namespace OrvikCore::Game
