/*
 * Hands the connection watchdog's four settings to a field visitor, each under its member name.
 */
#include "game_framework/settings/InternetConnectionCheckSettings.h"

namespace OrvikCore::Game {

void InternetConnectionCheckSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("blockGameWhenNoConnection", blockGameWhenNoConnection);
    v.Field("interval", interval);
    v.Field("url", url);
}

}  // namespace OrvikCore::Game
