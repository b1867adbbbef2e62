/*
 * Creates visitor views under one root object that the factory makes for itself, and moves a
 * dropped visitor back under that root. Injection must supply the container and the hub first,
 * since Construct uses both to make the root and to subscribe to the drop signal. Create then
 * passes the same root to the container as the parent of the new view.
 */
#include "idle_arcade/factories/VisitorsFactory.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

void VisitorsFactory::Inject(Eng::Di::Injector& in) {
    IInjectable::Inject(in);
    in(container)(hub);
}

VisitorsFactory::~VisitorsFactory() {
    if (_drop && _drop->IsAddedToSignal()) _drop->Off();
    if (Eng::Transform* root = _parent.Get()) Eng::Object::Destroy(root->sceneObject());
}

void VisitorsFactory::Construct() {
    Eng::Di::Context* context = container->GetContext();
    Eng::Scene* scene = context ? context->DefaultScene() : nullptr;
    // The root goes into the context's default scene; without a context or such a scene it is
    // created with its name alone.
    Eng::SceneObject* root = scene ? Eng::SceneObject::Create(kRootName, *scene) : Eng::SceneObject::Create(kRootName);
    _parent = root->transform();
    _drop = hub->Get<IASgnl::VisitorSignals::Drop>()->On(this, &VisitorsFactory::OnDrop);
}

VisitorCharacterView* VisitorsFactory::Create(const Eng::SceneObject* blueprint) {
    if (!blueprint) throw std::logic_error("VisitorsFactory: no visitor template given");
    return container->InstantiatePrefabForComponent<VisitorCharacterView>(*blueprint, _parent.Get());
}

void VisitorsFactory::OnDrop(VisitorCharacterModel* visitor) {
    // A null visitor, or one whose view is gone, is ignored.
    if (VisitorCharacterView* view = visitor ? visitor->view.Get() : nullptr)
        view->transform()->SetParent(_parent.Get(), true);
}

}  // namespace OrvikSDK::Modules::IdleArcade
