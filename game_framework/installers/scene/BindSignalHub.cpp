#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/signals/OCStr.h"

#include <memory>

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindSignalHub() {
    Eng::Di::Container& c = Container();
    c.Bind<OrvikSignals::SignalHub>().WithId(OCStr::Project).FromInstance(projectHub);
    // Owned by the scene container: it leaves the project hub's tree when the scene ends.
    c.Bind<OrvikSignals::SignalHub>().FromSharedInstance(projectHub->CreateSub(OCStr::Scene));
}

}  // namespace OrvikCore::Game
