/*
 * Hands the window settings to a field visitor; an entry of blueprintRefs names its id and
 * template through UIWindowRef::Fields.
 */
#include "game_framework/settings/UIWindowsSettings.h"

namespace OrvikCore::Game {

void UIWindowRef::Fields(Eng::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("blueprintRef", blueprintRef);
}

void UIWindowsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("winWindowShowDelay", winWindowShowDelay);
    v.Field("failWindowShowDelay", failWindowShowDelay);
    v.Field("blueprintRefs", blueprintRefs);
}

}  // namespace OrvikCore::Game
