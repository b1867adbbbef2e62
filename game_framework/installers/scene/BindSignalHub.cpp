#include "engine/di/Container.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "game_framework/signals/OCStr.h"

#include <memory>

namespace OrvikCore::Game {

void OrvikCoreSceneInstaller::BindSignalHub() {
    Eng::Di::Container& c = Container();
    c.Bind<OrvikSignals::SignalHub>().WithId(OCStr::Project).FromInstance(projectHub);
    // Owned by the scene container: it leaves the project hub's tree when the scene ends.
    std::shared_ptr<OrvikSignals::SignalHub> sceneHub = projectHub->CreateSub(OCStr::Scene);
    c.Bind<OrvikSignals::SignalHub>().FromInstance(sceneHub.get());
    c.Own(std::move(sceneHub));
}

}  // namespace OrvikCore::Game
