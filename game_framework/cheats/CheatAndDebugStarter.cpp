/*
 * Creates the object that carries CheatAndDebugService and keeps it across scene loads, unless the
 * settings switch the tools off.
 */
#include "game_framework/cheats/CheatAndDebugStarter.h"

#include "engine/scene/SceneObject.h"
#include "game_framework/cheats/CheatAndDebugService.h"
#include "game_framework/settings/CheatAndDebugSettings.h"

namespace OrvikCore::Game {

void CheatAndDebugStarter::Startup() {
    if (!CheatAndDebugSettings::def().enable) return;
    Eng::SceneObject* object = Eng::SceneObject::Create(CheatAndDebugService::kObjectName);
    object->AddComponent<CheatAndDebugService>();
    // Without this the object would go away with its scene at the next load.
    Eng::Object::DontDestroyOnLoad(object);
}

}  // namespace OrvikCore::Game
