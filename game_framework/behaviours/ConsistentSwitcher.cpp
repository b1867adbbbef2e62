/*
 * Steps a highlight through a list of renderers on a timer by swapping shared materials.
 */
#include "game_framework/behaviours/ConsistentSwitcher.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "signals_toolkit/tools/NumberExtensions.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(ConsistentSwitcher);

void ConsistentSwitcher::Fields(Eng::FieldVisitor& v) {
    TinyBehaviourUpdate::Fields(v);
    v.Field("_matOff", _matOff);
    v.Field("_matOn", _matOn);
    v.Field("_duration", _duration);
    v.Field("_renderers", _renderers);
    v.Field("_time", _time);
    v.Field("_on", _on);
}

void ConsistentSwitcher::SetOn(int index) {
    _on = index;
    for (int i = 0; i < static_cast<int>(_renderers.size()); ++i) {
        if (Eng::Renderer* r = _renderers[i].Get()) r->SetSharedMaterial(i == _on ? _matOn : _matOff);
    }
}

void ConsistentSwitcher::UpdateSelf(float dt) {
    _time += dt;
    if (_time < _duration) return;
    // Time beyond the duration is dropped, so a long frame still advances by one step.
    _time = 0;
    // The extra index is the dark step: three renderers run 0, 1, 2, 3, and 3 matches none of
    // them.
    SetOn(Tools::NumberExtensions::Repeat(_on + 1, static_cast<int>(_renderers.size()) + 1));
}

}  // namespace OrvikCore::Game
