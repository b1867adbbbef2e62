/*
 * Names the cast switch, its shape and radius, and the swipe switch for the visitor.
 */
#include "game_framework/settings/EventCatcherSettings.h"

namespace OrvikCore::Game {

void EventCatcherSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enableCast", enableCast);
    v.Field("type", type);
    v.Field("radius", radius);
    v.Field("enableSwipe", enableSwipe);
}

}  // namespace OrvikCore::Game
