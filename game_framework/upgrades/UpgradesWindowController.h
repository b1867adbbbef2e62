#pragma once

#include <memory>
#include <string>

#include "engine/di/Inject.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/upgrades/UpgradesGroupDataConfig.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikCore::Game {

class UIWindowFactory;

// Opens the upgrades dialog of a group (window id `upgrades.upgradesWindowId`), which keeps the
// game paused while it is on screen.
class UpgradesWindowController : public ControllerInternal<> {
public:
    UIWindowFactory* windowFactory = nullptr;
    Eng::Di::Optional<IHapticService> hapticService;

    // From the dialog's creation until it starts to hide.
    bool isRunning() const { return _isRunning; }

    void RunWindow(std::shared_ptr<const UpgradesGroupDataConfig> upgradesGroup, const std::string& windowCaption);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    bool _isRunning = false;
};

}  // namespace OrvikCore::Game
