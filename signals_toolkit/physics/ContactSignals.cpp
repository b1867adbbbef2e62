/*
 * Forwards the engine's contact callbacks to signals. Each Add function attaches a listener
 * component for one kind of event and returns its signal; the component's override calls Notify,
 * which fills a Contact and dispatches it.
 */
#include "signals_toolkit/physics/ContactSignals.h"

#include "engine/scene/SceneObject.h"

namespace OrvikCore::Tools::Physics {

void ContactSignals::ContactListenerBase::Awake() {
    _contact.self = GetComponent<Eng::Collider>();
    _contact.other = nullptr;
    _contact.collision.reset();
}

// A null collision marks a trigger contact, and the stored one is then reset so the Contact
// carries no collision.
void ContactSignals::ContactListenerBase::Notify(Eng::Collider* other, const Eng::Collision* collision) {
    _contact.other = other;
    if (collision) _contact.collision = *collision;
    else _contact.collision.reset();
    // Handlers get a separate copy, since a nested Notify would overwrite _contact while they are
    // still running.
    const Contact copy = _contact;
    signal.Dispatch(copy);
}

void ContactSignals::ContactListenerBase::Destroy() {
    signal.OffAll();
    Eng::Object::Destroy(this);
}

namespace {
template <class T>
ContactSignals::ContactSignal& Add(Eng::SceneObject& object) {
    // The signal is a member of the new component, so the returned reference is valid only as long
    // as that component exists.
    return object.AddComponent<T>()->signal;
}
}  // namespace

ContactSignals::ContactSignal& ContactSignals::AddCollisionEnterSignal(Eng::SceneObject& o) { return Add<CollisionEnter>(o); }
ContactSignals::ContactSignal& ContactSignals::AddCollisionStaySignal(Eng::SceneObject& o) { return Add<CollisionStay>(o); }
ContactSignals::ContactSignal& ContactSignals::AddCollisionExitSignal(Eng::SceneObject& o) { return Add<CollisionExit>(o); }
ContactSignals::ContactSignal& ContactSignals::AddTriggerEnterSignal(Eng::SceneObject& o) { return Add<TriggerEnter>(o); }
ContactSignals::ContactSignal& ContactSignals::AddTriggerStaySignal(Eng::SceneObject& o) { return Add<TriggerStay>(o); }
ContactSignals::ContactSignal& ContactSignals::AddTriggerExitSignal(Eng::SceneObject& o) { return Add<TriggerExit>(o); }

}  // namespace OrvikCore::Tools::Physics
