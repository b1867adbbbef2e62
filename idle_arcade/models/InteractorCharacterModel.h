#pragma once

#include "engine/di/Inject.h"
#include "game_framework/models/CoreModel.h"

namespace OrvikSDK::Modules::IdleArcade {

class InteractorCharacterView;
class InteractorCharactersCollection;
class ProductsCarriersController;
class VisitorsStackingsCollection;

// One character that interacts with items, the player or an assistant: the way to its view, its
// carriers and its visitor stacks. It joins the scene's collection when it is injected.
class InteractorCharacterModel : public OrvikCore::Game::CoreModel, public Eng::Di::IInjectable {
public:
    InteractorCharacterView* view = nullptr;
    ProductsCarriersController* productsCarriersController = nullptr;
    VisitorsStackingsCollection* visitorsStackingsCollection = nullptr;
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override;
};

}  // namespace OrvikSDK::Modules::IdleArcade
