#pragma once

#include "engine/di/Kernel.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {
class IsTutorialActiveRuntimeProperty;
class UIWindowFactory;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class MoneySuitcaseModel;
class MoneySuitcaseView;

// Shows the money suitcase every `appearRate` seconds of play (the count stands still while it is
// shown or a tutorial runs) and opens its reward dialog, "MoneySuitcase", when the player walks
// up to it; the suitcase goes once the reward is granted.
class MoneySuitcaseController : public OrvikCore::Game::ControllerInternal<>, public Eng::Di::ITickable {
public:
    MoneySuitcaseView* view = nullptr;
    MoneySuitcaseModel* model = nullptr;
    OrvikCore::Game::UIWindowFactory* windowFactory = nullptr;
    OrvikCore::Game::IsTutorialActiveRuntimeProperty* isTutorialActiveRuntimeProperty = nullptr;

    ~MoneySuitcaseController() override;
    void Construct() override;
    void Tick() override;
    // Opens the reward dialog, pausing the game while it shows.
    void RunDialog();

    float countdown() const { return _countdown; }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    float _countdown = 0;
    OrvikSignals::CallbackHandle _onInteract;
};

}  // namespace OrvikSDK::Modules::IdleArcade
