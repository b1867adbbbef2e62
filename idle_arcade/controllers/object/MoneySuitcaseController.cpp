/*
 * Counts frame time down until the suitcase view is shown, then turns its interaction signal into
 * a reward dialog. The view's active flag links the two halves: while it is set, Tick leaves the
 * countdown alone, and a granted reward hides the view.
 */
#include "idle_arcade/controllers/object/MoneySuitcaseController.h"

#include "engine/time/Time.h"
#include "game_framework/properties/IsTutorialActiveRuntimeProperty.h"
#include "game_framework/ui/windows/UIWindowFactory.h"
#include "idle_arcade/models/MoneySuitcaseModel.h"
#include "idle_arcade/signals/IAStr.h"
#include "idle_arcade/ui/SoftCurrencyRewardDialog.h"
#include "idle_arcade/views/money/MoneySuitcaseView.h"

namespace OrvikSDK::Modules::IdleArcade {

void MoneySuitcaseController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(view)(model)(windowFactory)(isTutorialActiveRuntimeProperty);
}

MoneySuitcaseController::~MoneySuitcaseController() {
    if (_onInteract && _onInteract->IsAddedToSignal()) _onInteract->Off();
}

void MoneySuitcaseController::Construct() {
    ControllerInternal::Construct();
    // Starting from the full interval means the first suitcase also has to be waited for.
    _countdown = static_cast<float>(model->appearRate);
    _onInteract = view->onInteract.On(this, &MoneySuitcaseController::RunDialog);
}

void MoneySuitcaseController::Tick() {
    if (view->isActive || isTutorialActiveRuntimeProperty->value()) return;
    _countdown -= Eng::Time::deltaTime();
    if (_countdown > 0) return;
    // The overshoot is dropped: at a rate of 60, a countdown that ends at -0.02 restarts from 60,
    // not 59.98.
    _countdown = static_cast<float>(model->appearRate);
    view->Show();
}

void MoneySuitcaseController::RunDialog() {
    // Read once here, so the dialog keeps this amount even if the model's reward changes while it
    // is open.
    const int reward = model->reward();
    const Eng::Ref<MoneySuitcaseView> suitcase(view);
    windowFactory->Create<SoftCurrencyRewardDialog>(
        IAStr::MoneySuitcase,
        [reward, suitcase](SoftCurrencyRewardDialog* dialog) {
            dialog->rvPlacementName = IAStr::MoneySuitcase;
            dialog->SetReward(reward, 1);
            dialog->Show();
            // Hiding hangs on success alone. The dialog may outlast the view, hence the check of
            // the reference.
            dialog->onSuccess.Once([suitcase] {
                if (suitcase) suitcase->Hide();
            });
        },
        true);
}

}  // namespace OrvikSDK::Modules::IdleArcade
