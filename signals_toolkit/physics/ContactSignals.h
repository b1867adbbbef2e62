#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Behaviour.h"
#include "signals_toolkit/signals/ASignal.h"

namespace Eng {
class SceneObject;
}

namespace OrvikCore::Tools::Physics {

// Physics contact notifications of one scene object as signals.
class ContactSignals {
public:
    struct Contact {
        Eng::Collider* self = nullptr;   // the first collider on the listener's object
        Eng::Collider* other = nullptr;  // the other object's collider
        std::optional<Eng::Collision> collision;  // none for trigger contacts
    };

    class ContactSignal : public OrvikSignals::ASignal<Contact> {};

    class ContactListenerBase : public Eng::Behaviour, public Eng::IContactHandler {
    public:
        ContactSignal signal;
        // Ends every subscription, then removes the listener (its object stays).
        void Destroy();

    protected:
        void Awake() override;
        void Notify(Eng::Collider* other, const Eng::Collision* collision);

        Contact _contact;
    };

    class CollisionEnter : public ContactListenerBase {
        void OnCollisionEnter(const Eng::Collision& c) override { Notify(c.collider, &c); }
    };
    class CollisionStay : public ContactListenerBase {
        void OnCollisionStay(const Eng::Collision& c) override { Notify(c.collider, &c); }
    };
    class CollisionExit : public ContactListenerBase {
        void OnCollisionExit(const Eng::Collision& c) override { Notify(c.collider, &c); }
    };
    class TriggerEnter : public ContactListenerBase {
        void OnTriggerEnter(Eng::Collider* other) override { Notify(other, nullptr); }
    };
    class TriggerStay : public ContactListenerBase {
        void OnTriggerStay(Eng::Collider* other) override { Notify(other, nullptr); }
    };
    class TriggerExit : public ContactListenerBase {
        void OnTriggerExit(Eng::Collider* other) override { Notify(other, nullptr); }
    };

    // Each call adds a new listener, so two calls give two independent signals.
    static ContactSignal& AddCollisionEnterSignal(Eng::SceneObject& object);
    static ContactSignal& AddCollisionStaySignal(Eng::SceneObject& object);
    static ContactSignal& AddCollisionExitSignal(Eng::SceneObject& object);
    static ContactSignal& AddTriggerEnterSignal(Eng::SceneObject& object);
    static ContactSignal& AddTriggerStaySignal(Eng::SceneObject& object);
    static ContactSignal& AddTriggerExitSignal(Eng::SceneObject& object);
};

}  // namespace OrvikCore::Tools::Physics
