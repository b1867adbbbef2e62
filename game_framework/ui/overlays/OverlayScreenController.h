#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/overlays/OverlayScreen.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

#include <type_traits>

namespace OrvikCore::Game {

// Makes overlay screens, one request at a time: a request is refused while the screen requested
// before has not yet started showing.
class OverlayScreenController : public InSceneController {
public:
    UIWindowFactory* windowFactory = nullptr;

    const GameCoreSettings::OverlayScreens& settings() const { return GameCoreSettings::def().overlayScreens; }
    bool busy() const { return static_cast<bool>(_currScreen); }

    // A new screen from the template under the window container, injected and announced; none
    // with "There is active overlay screen!" while another request has not started showing.
    template <class T>
        requires std::is_base_of_v<OverlayScreen, T>
    T* Request(T* blueprint) {
        if (_currScreen) {
            LogBusy();
            return nullptr;
        }
        T* screen = windowFactory->Create<T>(blueprint);
        _currScreen = screen;
        return screen;
    }

    void Construct() override;

protected:
    void Inject(Eng::Di::Injector& in) override {
        InSceneController::Inject(in);
        in(windowFactory);
    }

private:
    static void LogBusy();
    Eng::Ref<OverlayScreen> _currScreen;
};

}  // namespace OrvikCore::Game
