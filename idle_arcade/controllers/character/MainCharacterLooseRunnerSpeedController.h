#pragma once

#include "engine/di/Interfaces.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "idle_arcade/api/ILooseRunnerSpeedController.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikSDK::Modules::IdleArcade {

class MainCharacterView;
class ProductsCarriersController;
class VisitorsStackingsCollection;

// The player runs with empty hands and walks while it carries a product or a visitor; the
// runner reads the speed of the current gait at every physics step.
class MainCharacterLooseRunnerSpeedController : public OrvikCore::Game::ControllerInternal<>,
                                                public ILooseRunnerSpeedController {
public:
    using Interfaces = Eng::Di::Interfaces<ILooseRunnerSpeedController>;

    MainCharacterView* mainCharacter = nullptr;
    VisitorsStackingsCollection* visitorsStackingsCollection = nullptr;
    ProductsCarriersController* productsCarriersController = nullptr;

    ~MainCharacterLooseRunnerSpeedController() override;

    void Construct() override;
    // The gait from what the character carries.
    void Validate();
    // IdleArcadeSettings' running or walking speed.
    float speed() const override;
    void OnStartMove() override {}

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    OrvikSignals::CallbackHandle _visitorsChange;
    OrvikSignals::CallbackHandle _productsChange;
};

}  // namespace OrvikSDK::Modules::IdleArcade
