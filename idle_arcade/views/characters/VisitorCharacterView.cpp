/*
 * Loads a visitor's escape settings and finds its path agent on demand.
 */
#include "idle_arcade/views/characters/VisitorCharacterView.h"

#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(VisitorCharacterView);

void VisitorCharacterView::Fields(Eng::FieldVisitor& v) {
    CharacterView::Fields(v);
    v.Field("_canEscape", _canEscape);
    v.Field("_escapeTime", _escapeTime);
}

Eng::PathAgent* VisitorCharacterView::pathAgent() {
    // Searched again at each call until found, so callers must expect null when the object has no
    // agent.
    if (!_pathAgent) _pathAgent = GetComponent<Eng::PathAgent>();
    return _pathAgent.Get();
}

}  // namespace OrvikSDK::Modules::IdleArcade
