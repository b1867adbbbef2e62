/*
 * Pays one money reward through either of two buttons that share the _granted flag. The opener
 * sets the placement and calls SetReward; after that the continue button earns the plain amount at
 * once, while the video button waits for the video to close and earns the multiplied amount.
 * Whichever path gets to the flag first sets it, and the other then returns without paying.
 */
#include "idle_arcade/ui/SoftCurrencyRewardDialog.h"

#include "engine/data/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "game_framework/ads/IAdsRVRunner.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/ui/rvoffer/RVOfferPanel.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(SoftCurrencyRewardDialog);

void SoftCurrencyRewardDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_txtReward", _txtReward);
    v.Field("_txtRewardMultiplied", _txtRewardMultiplied);
    v.Field("_txtMultiplier", _txtMultiplier);
    v.Field("_rvOfferPanel", _rvOfferPanel);
}

void SoftCurrencyRewardDialog::Inject(Eng::Di::Injector& in) {
    UIDialogWindow::Inject(in);
    in(rvRunner)(playerSoftCurrencyCollectModel);
}

// Keeps the numbers for the later grant as well as showing them, so the texts and the payment
// agree: SetReward(50, 3) shows +50, +150 and x3, continue earns 50 and the video earns 150. Texts
// that are not set are skipped, and the amount stays 0 until this is called.
void SoftCurrencyRewardDialog::SetReward(int amount, int multiplier) {
    _amount = amount;
    _multiplier = multiplier;
    if (Eng::Text* text = _txtReward.Get()) text->text = Eng::Format("+{0}", amount);
    if (Eng::Text* text = _txtRewardMultiplied.Get()) text->text = Eng::Format("+{0}", amount * multiplier);
    if (Eng::Text* text = _txtMultiplier.Get()) text->text = Eng::Format("x{0}", multiplier);
}

// The panel and its buttons live and die with the dialog, so their listeners may hold it.
void SoftCurrencyRewardDialog::Init() {
    UIDialogWindow::Init();
    OrvikCore::Game::RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    panel->Init(false);
    panel->onRvClick.On([this] { OnRvClick(); });
    panel->onContinueClick.On([this] { OnContinueClick(); });
}

void SoftCurrencyRewardDialog::OnRvClick() {
    // The runner is optional: without one a click on the video button grants nothing, and continue
    // still pays.
    if (_granted || !rvRunner) return;
    OrvikCore::Game::RVResultModel* result = rvRunner->TryRun(rvPlacementName);
    if (!result) return;
    const Eng::Ref<SoftCurrencyRewardDialog> self(this);
    // A video closed before its reward leaves _granted false, so continue can still pay the plain
    // amount. The Ref covers a dialog that is gone by the time the video closes.
    result->onClose.Once([self, result] {
        SoftCurrencyRewardDialog* dialog = self.Get();
        // A continue click while the video ran has granted the reward already.
        if (!dialog || !result->isEarn || dialog->_granted) return;
        // Set before Earn and the signal, so a click handled during either of them cannot pay a
        // second time.
        dialog->_granted = true;
        dialog->playerSoftCurrencyCollectModel->Earn(dialog->_amount * dialog->_multiplier, true);
        dialog->onSuccess.Dispatch();
        dialog->Hide(kHideDelay);
    });
}

void SoftCurrencyRewardDialog::OnContinueClick() {
    if (_granted) return;
    _granted = true;
    // Disables just the continue button. A video that is already running goes on, and its close
    // handler sees _granted and pays nothing.
    if (OrvikCore::Game::RVOfferPanel* panel = _rvOfferPanel.Get(); panel && panel->btnContinue())
        panel->btnContinue()->SetInteractable(false);
    onSuccess.Dispatch();
    Hide(kHideDelay);
    playerSoftCurrencyCollectModel->Earn(_amount, true);
}

}  // namespace OrvikSDK::Modules::IdleArcade
