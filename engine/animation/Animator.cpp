/*
 * Stores parameters in a flat list keyed by name hash, with every value held as a float whatever
 * its type. The public setters funnel into Set, which updates or adds the parameter and then logs
 * the call; SetLayerWeight logs through the same Record. The getters search by hash and add
 * nothing.
 */
#include "engine/animation/Animator.h"

#include <cstdint>

#include "engine/data/TypeRegistry.h"

namespace Eng {

ENG_REGISTER_TYPE(Animator);

// The arithmetic is unsigned so that it wraps at 32 bits; the final cast may give a negative id,
// which is valid.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("layerCount", layerCount);
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& p : _parameters) {
        if (p.nameHash == id) return &p;
    }
    return nullptr;
}

// Finds the parameter or adds it. One first set by hash has no name until a call by name supplies
// it, and the latest setter decides the type. The reference lasts only until the next parameter is
// added, as the vector may move.
Animator::Parameter& Animator::Find(int id, std::string_view name, AnimatorControllerParameterType type) {
    for (Parameter& p : _parameters) {
        if (p.nameHash != id) continue;
        if (p.name.empty()) p.name = name;
        p.type = type;
        return p;
    }
    return _parameters.emplace_back(Parameter{std::string(name), id, type, 0.0f});
}

void Animator::Set(int id, std::string_view name, AnimatorControllerParameterType type, float value, Call::Kind kind) {
    Find(id, name, type).value = value;
    Record({kind, id, value});
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(StringToHash(name), name, AnimatorControllerParameterType::Float, value, Call::Kind::SetFloat);
}
void Animator::SetFloat(int id, float value) {
    // Without a name the entry is known by its hash alone.
    Set(id, {}, AnimatorControllerParameterType::Float, value, Call::Kind::SetFloat);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(StringToHash(name), name, AnimatorControllerParameterType::Int, static_cast<float>(value), Call::Kind::SetInteger);
}
void Animator::SetInteger(int id, int value) {
    Set(id, {}, AnimatorControllerParameterType::Int, static_cast<float>(value), Call::Kind::SetInteger);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(StringToHash(name), name, AnimatorControllerParameterType::Bool, value ? 1.0f : 0.0f, Call::Kind::SetBool);
}
void Animator::SetBool(int id, bool value) {
    Set(id, {}, AnimatorControllerParameterType::Bool, value ? 1.0f : 0.0f, Call::Kind::SetBool);
}
void Animator::SetTrigger(std::string_view name) {
    Set(StringToHash(name), name, AnimatorControllerParameterType::Trigger, 1.0f, Call::Kind::SetTrigger);
}
void Animator::SetTrigger(int id) { Set(id, {}, AnimatorControllerParameterType::Trigger, 1.0f, Call::Kind::SetTrigger); }
void Animator::ResetTrigger(std::string_view name) {
    Set(StringToHash(name), name, AnimatorControllerParameterType::Trigger, 0.0f, Call::Kind::ResetTrigger);
}
void Animator::ResetTrigger(int id) {
    Set(id, {}, AnimatorControllerParameterType::Trigger, 0.0f, Call::Kind::ResetTrigger);
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p ? p->value : 0.0f;
}
// The stored type isn't checked: a float parameter of 2.7 reads as 2 here and as true through
// GetBool.
int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    return p ? static_cast<int>(p->value) : 0;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && p->value != 0.0f;
}

// Reading doesn't grow the list; layers without a stored weight get the defaults, 1 for the base
// layer and 0 for the others.
float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount) return 0.0f;
    if (layerIndex < static_cast<int>(_layerWeights.size())) return _layerWeights[layerIndex];
    return layerIndex == 0 ? 1.0f : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= layerCount) return;
    while (static_cast<int>(_layerWeights.size()) <= layerIndex) _layerWeights.push_back(_layerWeights.empty() ? 1.0f : 0.0f);
    // The list has been filled up to this layer with defaults. Setting layer 2 to 0.5 first, with
    // three layers, leaves 1, 0, 0.5.
    _layerWeights[layerIndex] = weight;
    Record({Call::Kind::SetLayerWeight, layerIndex, weight});
}

// Reserves the whole log at the first call. Once 256 calls are held, the oldest is erased before
// the new one goes in, so the vector never outgrows that.
void Animator::Record(const Call& call) {
    if (_calls.capacity() < kRecordedCalls) _calls.reserve(kRecordedCalls);
    if (_calls.size() == kRecordedCalls) _calls.erase(_calls.begin());
    _calls.push_back(call);
}

}  // namespace Eng
