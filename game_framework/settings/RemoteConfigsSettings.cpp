/*
 * Hands the remote config switch and list to a field visitor; an entry of the list names its keys
 * and fake value through Config::Fields.
 */
#include "game_framework/settings/RemoteConfigsSettings.h"

namespace OrvikCore::Game {

void RemoteConfigsSettings::Fields(Eng::FieldVisitor& v) {
    v.Field("enable", enable);
    v.Field("configs", configs);
}

void RemoteConfigsSettings::Config::Fields(Eng::FieldVisitor& v) {
    v.Field("gameKey", gameKey);
    v.Field("serviceKey", serviceKey);
    v.Field("enableFake", enableFake);
    v.Field("fakeServiceValue", fakeServiceValue);
}

}  // namespace OrvikCore::Game
