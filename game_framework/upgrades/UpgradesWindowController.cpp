/*
 * Opens the upgrades dialog and tracks whether it is running. RunWindow asks the factory for the
 * window and finishes in the callback: the flag goes up, rows and caption are filled in, and only
 * then is the dialog shown. The flag falls when that same dialog starts to hide.
 */
#include "game_framework/upgrades/UpgradesWindowController.h"

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "game_framework/upgrades/UpgradesDialog.h"

namespace OrvikCore::Game {

void UpgradesWindowController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(windowFactory)(hapticService);
}

void UpgradesWindowController::RunWindow(std::shared_ptr<const UpgradesGroupDataConfig> upgradesGroup,
                                         const std::string& windowCaption) {
    if (hapticService) hapticService->Selection();
    // The lambda copies the group and caption, so both are still there whenever the factory calls
    // it.
    windowFactory->Create<UpgradesDialog>(
        GameCoreSettings::def().upgrades.upgradesWindowId,
        [this, upgradesGroup, windowCaption](UpgradesDialog* dialog) {
            _isRunning = true;
            if (upgradesGroup) dialog->CreateUpgradeViews(*upgradesGroup);
            if (Eng::Text* caption = dialog->txtCaption()) caption->text = windowCaption;
            dialog->Show();
            const Eng::Ref<UpgradesDialog> self(dialog);
            // Shared by the two lambdas below: the handler sets it and OffWhen reads it to end the
            // subscription.
            auto hidden = std::make_shared<bool>(false);
            dialog->hideStartSignal()
                ->On([this, self, hidden](IUIWindow* window) {
                    // The signal passes a window, and another one's hiding must not clear the
                    // flag.
                    if (!self || window != static_cast<IUIWindow*>(self.Get())) return;
                    *hidden = true;
                    _isRunning = false;
                })
                ->OffWhen([hidden] { return *hidden; }, true);
        },
        true);
}

}  // namespace OrvikCore::Game
