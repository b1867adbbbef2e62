/*
 * Creates currency pieces from a template taken from the request provider, falling back to a
 * default one. Construct must run before Create, as it supplies the provider, the container and
 * the parent object for new pieces.
 */
#include "game_framework/softcurrency/SoftCurrencyFactory.h"

#include "engine/core/Debug.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

SoftCurrencyView* SoftCurrencyFactoryRequestProvider::GetOnce(bool reset) {
    SoftCurrencyView* blueprint = _onceBlueprint.Get();
    // With reset, the request serves one call; the pointer was read beforehand, so it can still be
    // returned.
    if (reset) _onceBlueprint = nullptr;
    return blueprint;
}

void SoftCurrencyFactory::Construct(SoftCurrencyFactoryRequestProvider* requestProvider, Eng::Di::Container& container) {
    _requestProvider = requestProvider;
    _container = &container;
    _defaultBlueprint = nullptr;
    Eng::SceneObject* group = container.NewSceneObject("SC");
    group->Wake();
    _parent = group->transform();
}

SoftCurrencyView* SoftCurrencyFactory::Create() {
    // The pending request is used up even if instantiation then fails.
    SoftCurrencyView* blueprint = _requestProvider->GetOnce(true);
    if (!blueprint) blueprint = _defaultBlueprint.Get();
    if (!blueprint) {
        Eng::Debug::LogError("SoftCurrencyFactory: no currency piece template was requested.");
        return nullptr;
    }
    return _container->InstantiatePrefabForComponent<SoftCurrencyView>(*blueprint->sceneObject(), _parent.Get());
}

}  // namespace OrvikCore::Game
