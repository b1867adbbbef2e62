#pragma once

#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Context.h"
#include "engine/di/Interfaces.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/controllers/SceneObjectContextSwitchableTunnel.h"
#include "idle_arcade/controllers/character/InteractionController.h"
#include "idle_arcade/controllers/character/LayOnShoulderVisitorsStackingController.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/views/carrying/LayOnShoulderVisitorsStackingCarrier.h"
#include "idle_arcade/views/carrying/ProductsCarrier.h"
#include "idle_arcade/views/characters/InteractorCharacterView.h"
#include "signals_toolkit/extensions/ContainerExtensions.h"

namespace OrvikSDK::Modules::IdleArcade {

// The installer of every character context (the player, the assistants): the character's view,
// its shoulder stack when switched on, its carriers and visitor stacks, its model in the scene's
// registry, its interaction loop, and, last, the tunnel that hands its state-switched controllers
// to the scene. TView is the character's view class.
template <class TView>
class InteractorCharacterInstaller : public Eng::Di::MonoInstaller {
public:
    void InstallBindings() override {
        if (!BindView()) return;
        Eng::Di::Container& c = Container();
        using OrvikCore::Tools::Extensions::ContainerExtensions;
        if (_enableLayOnShoulderStacking) BindLayOnShoulderStacking();
        ContainerExtensions::BindDefault<VisitorsStackingsCollection>(c);
        BindProductCarriers();
        ContainerExtensions::BindDefault<ProductsCarriersController>(c);
        ContainerExtensions::BindDefault<InteractorCharacterModel>(c);
        ContainerExtensions::BindDefault<InteractionController>(c);
        ContainerExtensions::BindDefault<OrvikCore::Game::SceneObjectContextSwitchableTunnel>(c);
    }

    void Fields(Eng::FieldVisitor& v) override {
        MonoInstaller::Fields(v);
        v.Field("_enableLayOnShoulderStacking", _enableLayOnShoulderStacking);
    }

protected:
    InteractorCharacterInstaller() = default;

    // The view of the installer's object, as InteractorCharacterView, as TView and as TView's
    // interfaces; false, with the error logged, when the object has no view of that class.
    bool BindView() {
        auto* view = dynamic_cast<TView*>(GetComponent<InteractorCharacterView>());
        _view = view;
        if (!view) {
            Eng::Debug::LogError("The character's object has no " + std::string(Eng::TypeRegistry::SimpleName<TView>()) +
                                 ": " + name());
            return false;
        }
        Eng::Di::Container& c = Container();
        c.template Bind<InteractorCharacterView, TView, Eng::Di::InterfacesOf<TView>>().FromInstance(view);
        return true;
    }

    // Every product carrier on the character, in hierarchy order: the carriers' controller takes them
    // in binding order.
    void BindProductCarriers() {
        std::vector<ProductsCarrier*> carriers;
        GetComponentsInChildren(carriers, true);
        for (ProductsCarrier* carrier : carriers) Container().template Bind<ProductsCarrier>().FromInstance(carrier);
    }

    // The shoulder of the character's object and the stack that lays visitors on it; the error
    // logged, and no stack, when the object has no shoulder.
    void BindLayOnShoulderStacking() {
        auto* shoulder = GetComponentInChildren<LayOnShoulderVisitorsStackingCarrier>(true);
        if (!shoulder) {
            Eng::Debug::LogError("The character's object has no LayOnShoulderVisitorsStackingCarrier: " + name());
            return;
        }
        Eng::Di::Container& c = Container();
        c.template Bind<LayOnShoulderVisitorsStackingCarrier>().FromInstance(shoulder);
        using OrvikCore::Tools::Extensions::ContainerExtensions;
        ContainerExtensions::BindInterfacesAndBaseTo<VisitorsStackingController, LayOnShoulderVisitorsStackingController>(c)
            .AsSingle()
            .NonLazy();
    }

    // Set once the view is bound.
    Eng::Ref<InteractorCharacterView> _view;
    bool _enableLayOnShoulderStacking = false;
};

}  // namespace OrvikSDK::Modules::IdleArcade
