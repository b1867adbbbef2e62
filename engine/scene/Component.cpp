/*
 * Answers a component's name, tag and transform queries through the scene object that owns it,
 * with fallbacks while it has no owner. The behaviour part hands enable changes and unneeded
 * per-frame hooks to the current engine's runtime, and skips that step when no engine exists.
 * Routines are refused unless the owner is active and the behaviour is not being destroyed.
 */
#include "engine/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace Eng {

Component::~Component() = default;

Transform* Component::transform() const { return _owner ? _owner->transform() : nullptr; }

const std::string& Component::name() const { return _owner ? _owner->name() : Object::name(); }

void Component::SetName(std::string_view name) {
    if (_owner) _owner->SetName(name);
    else Object::SetName(name);
}

const std::string& Component::tag() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string untagged = "Untagged";
    return _owner ? _owner->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::Fields(FieldVisitor&) {}

// ---- Behaviour ---------------------------------------------------------------------------------

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Once destruction has begun only the flag changes.
    if (_owner && !_destroying) {
        if (Engine* engine = Engine::Current()) engine->runtime().RefreshBehaviour(*this);
    }
}

// A mask given by a caller who knew the type is left alone; only a guessed one shrinks, by one bit
// per call, such as 2 for Update.
void Behaviour::DropHook(HookMask hook) {
    if (!_hooksGuessed) return;
    if (Engine* engine = Engine::Current()) engine->runtime().DropHook(*this, hook);
}

// Reached only for behaviours added without their static type: they have no such hook.
void Behaviour::FixedUpdate() { DropHook(Hooks::FixedUpdate); }
void Behaviour::Update() { DropHook(Hooks::Update); }
void Behaviour::LateUpdate() { DropHook(Hooks::LateUpdate); }

bool Behaviour::CanStartRoutines() const {
    if (_owner && _owner->activeInHierarchy() && !_destroying) return true;
    Debug::LogError("Routine couldn't be started because the scene object '" + name() + "' is inactive!");
    return false;
}

}  // namespace Eng
