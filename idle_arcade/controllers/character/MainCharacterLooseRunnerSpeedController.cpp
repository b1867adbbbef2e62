/*
 * Chooses between two configured speeds by whether the main character carries anything. Change
 * signals of the product carriers and of the visitor stacks both lead to Validate, which writes
 * the gait to the character's view, and speed() reads it back from there. The view is the only
 * place the gait is kept.
 */
#include "idle_arcade/controllers/character/MainCharacterLooseRunnerSpeedController.h"

#include "engine/di/Container.h"
#include "idle_arcade/controllers/character/ProductsCarriersController.h"
#include "idle_arcade/controllers/character/VisitorsStackingsCollection.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/views/characters/MainCharacterView.h"

namespace OrvikSDK::Modules::IdleArcade {

using MovingType = CharacterView::MovingType;

void MainCharacterLooseRunnerSpeedController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(mainCharacter)(visitorsStackingsCollection)(productsCarriersController);
}

MainCharacterLooseRunnerSpeedController::~MainCharacterLooseRunnerSpeedController() {
    // The callbacks capture this, so they must leave their signals before the object goes. A
    // handle is null if Construct never ran.
    for (const OrvikSignals::CallbackHandle& handle : {_visitorsChange, _productsChange})
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void MainCharacterLooseRunnerSpeedController::Construct() {
    ControllerInternal::Construct();
    mainCharacter->movingType(MovingType::Running);
    _visitorsChange = visitorsStackingsCollection->onChange.On([this] { Validate(); });
    _productsChange = productsCarriersController->onChange.On([this] { Validate(); });
    // The signals tell only of later changes; what is carried already is counted here.
    Validate();
}

void MainCharacterLooseRunnerSpeedController::Validate() {
    // Both counts must be empty: no products but one visitor gives Walking.
    const bool emptyHanded =
        productsCarriersController->countAllHoldingProducts() == 0 && visitorsStackingsCollection->visitorsCount() <= 0;
    mainCharacter->movingType(emptyHanded ? MovingType::Running : MovingType::Walking);
}

float MainCharacterLooseRunnerSpeedController::speed() const {
    const IdleArcadeSettings& settings = IdleArcadeSettings::def();
    return mainCharacter->movingType() == MovingType::Running ? settings.runningSpeed : settings.walkingSpeed;
}

}  // namespace OrvikSDK::Modules::IdleArcade
