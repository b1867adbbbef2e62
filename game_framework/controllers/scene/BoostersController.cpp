/*
 * Seeds, spends and grants booster amounts, all kept in the save object and read from it afresh
 * each time. Run passes its checks first, then takes one from the save, applies the effect and
 * announces it. Earn builds a chain of callbacks instead: dialog created, video button clicked,
 * video closed with a reward, amount raised. Runners and configs are found by a linear search on
 * the id, and a miss comes back as null, which callers must test.
 */
#include "game_framework/controllers/scene/BoostersController.h"

#include "engine/core/Debug.h"
#include "engine/ui/Selectable.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/boosters/EarnBoosterDialog.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

void BoostersController::Inject(Eng::Di::Injector& in) {
    InSceneController::Inject(in);
    in(boosterRunners)(windowFactory)(saveData)(rvRunner);
}

void BoostersController::Construct() {
    BoostersInternalSaveData& amounts = *saveData->value();
    // Only ids the save does not have yet get their start amount, so constructing the controller
    // again leaves stored amounts alone.
    for (const auto& config : GameCoreSettings::def().boosters.dataConfigs)
        if (config && !amounts.Has(config->id)) amounts.SetAmount(config->id, config->startAmount);
}

// Null entries are skipped, and if two runners share an id the first one bound wins.
IBoosterRunner* BoostersController::GetRunner(const std::string& boosterId) const {
    for (IBoosterRunner* runner : boosterRunners)
        if (runner && runner->id() == boosterId) return runner;
    Eng::Debug::LogError("Has not such booster " + boosterId);
    return nullptr;
}

// The settings own the returned config. The earn dialog's callbacks keep this plain pointer, so
// the entry must stay in place while a dialog is open.
const BoosterDataConfig* BoostersController::GetDataConfig(const std::string& boosterId) const {
    for (const auto& config : GameCoreSettings::def().boosters.dataConfigs)
        if (config && config->id == boosterId) return config.get();
    Eng::Debug::LogError("Has not such booster data config " + boosterId);
    return nullptr;
}

int BoostersController::GetAmount(const std::string& boosterId) const { return saveData->value()->GetAmount(boosterId); }

void BoostersController::Run(const std::string& boosterId) {
    IBoosterRunner* runner = GetRunner(boosterId);
    if (!runner) return;
    const BoosterDataConfig* config = GetDataConfig(boosterId);
    if (!config) return;
    if (!runner->IsAvailable()) {
        Eng::Debug::LogError("Booster " + boosterId + " is not available.");
        return;
    }
    const int amount = GetAmount(boosterId);
    if (amount <= 0) {
        Eng::Debug::LogError("Not enough amount of booster " + boosterId);
        return;
    }
    // Written before the runner and the listeners are called, so both read the reduced amount:
    // with 3 saved, they see 2.
    saveData->value()->SetAmount(boosterId, amount - 1);
    runner->Run(*config);
    hub->Get<OCSgnl::BoosterSignals::Run>()->Dispatch(boosterId);
}

void BoostersController::Earn(const std::string& boosterId) {
    // A booster nobody configured has nothing to offer: the look-up has logged, no dialog opens.
    const BoosterDataConfig* config = GetDataConfig(boosterId);
    if (!config) return;
    windowFactory->Create<EarnBoosterDialog>(
        OCStr::BoosterEarn,
        [this, boosterId, config](EarnBoosterDialog* dialog) {
            dialog->SetDataConfig(*config);
            // The panel hides its buttons before the dialog's content animation pops them in.
            IRVOfferPanel* panel = dialog->rvOfferPanel();
            if (panel) panel->Init(true);
            dialog->Show();
            if (!panel) return;
            // The click and close callbacks can fire after the dialog is gone, so they hold a
            // reference they can test instead of the raw pointer.
            const Eng::Ref<EarnBoosterDialog> window(dialog);
            panel->noThanksClickSignal().On([window] {
                if (window) window->Hide();
            });
            panel->rvClickSignal().On([this, window, boosterId, config] {
                if (!rvRunner) return;
                // Each booster has its own placement: a configured name of "video" and the id
                // "bomb" give "video_bomb".
                const std::string placement = GameCoreSettings::def().ads.placementNames.rvBooster + "_" + boosterId;
                RVResultModel* result = rvRunner->TryRun(placement);
                if (!result) return;
                result->onClose.Once([this, window, result, boosterId, config] {
                    if (!window) return;
                    if (!result->isEarn) {
                        // Closed without a reward: the dialog stays open and its video button
                        // works again for another try.
                        if (IRVOfferPanel* offer = window->rvOfferPanel()) offer->SetInteractableRVButton(true);
                        return;
                    }
                    // The amount is read at this moment, not when the dialog opened, so changes in
                    // between are kept: 2 saved and an earnAmount of 3 give 5.
                    saveData->value()->SetAmount(boosterId, GetAmount(boosterId) + config->earnAmount);
                    hub->Get<OCSgnl::BoosterSignals::Earn>()->Dispatch(boosterId);
                    window->Hide();
                });
            });
        },
        false);
}

}  // namespace OrvikCore::Game
