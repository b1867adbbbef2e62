#include "engine/di/Context.h"
#include "game_framework/cameras/VirtualCameraController.h"
#include "game_framework/cameras/VirtualCameraId.h"
#include "game_framework/installers/OrvikCoreSceneInstaller.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikCore::Game {

// Every camera id of the scene, the inactive ones included (only the live camera's object is
// active), in hierarchy order; the controller is given them all.
void OrvikCoreSceneInstaller::BindVirtualCameras() {
    Eng::Di::Container& c = Container();
    std::vector<Eng::SceneObject*> roots;
    if (Eng::Di::Context* context = c.GetContext()) context->GetRootSceneObjects(roots);
    std::vector<VirtualCameraId*> ids;
    for (Eng::SceneObject* root : roots) {
        root->GetComponentsInChildren(ids, true);
        for (VirtualCameraId* id : ids) c.Bind<VirtualCameraId>().FromInstance(id);
    }
    Tools::Extensions::ContainerExtensions::BindDefault<VirtualCameraController>(c);
}

}  // namespace OrvikCore::Game
