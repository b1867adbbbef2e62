/*
 * Connects the offer panel's two buttons to the dialog's outcome. No thanks raises onCancel and
 * does not hide the dialog itself; a video watched to its reward raises onSuccess and then hides
 * it. The opener must set rvPlacementName before the video button is clicked, because the name is
 * read at the click.
 */
#include "idle_arcade/ui/RvOpenTileDialog.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"

namespace OrvikSDK::Modules::IdleArcade {

ENG_REGISTER_TYPE(RvOpenTileDialog);

void RvOpenTileDialog::Fields(Eng::FieldVisitor& v) {
    UIDialogWindow::Fields(v);
    v.Field("_rvOfferPanel", _rvOfferPanel);
}

void RvOpenTileDialog::Inject(Eng::Di::Injector& in) {
    UIDialogWindow::Inject(in);
    in(rvRunner);
}

void RvOpenTileDialog::Init() {
    UIDialogWindow::Init();
    OrvikCore::Game::RVOfferPanel* panel = _rvOfferPanel.Get();
    if (!panel) return;
    panel->Init(true);
    panel->delayForNoThanksButtonAppear(0.0f);
    panel->onRvClick.On([this] { RunVideo(); });
    panel->onNoThanksClick.On([this] { onCancel.Dispatch(); });
}

void RvOpenTileDialog::RunVideo() {
    OrvikCore::Game::RVOfferPanel* panel = _rvOfferPanel.Get();
    // Without an injected runner the result is null, just as when the runner gives no video, so
    // both cases take the same retry path.
    OrvikCore::Game::RVResultModel* result = rvRunner ? rvRunner->TryRun(rvPlacementName) : nullptr;
    // The panel turned its video button off at the click: with no video, or none watched to
    // the end, the player may try again.
    if (!result) {
        if (panel) panel->SetInteractableRVButton(true);
        return;
    }
    // The close handler reaches the dialog through a Ref, so a video that closes after the dialog
    // is gone does nothing.
    const Eng::Ref<RvOpenTileDialog> self(this);
    result->onClose.Once([self, result] {
        RvOpenTileDialog* dialog = self.Get();
        if (!dialog) return;
        if (!result->isEarn) {
            if (OrvikCore::Game::RVOfferPanel* offer = dialog->rvOfferPanel()) offer->SetInteractableRVButton(true);
            return;
        }
        // Listeners run before the hide. If one of them hides the dialog itself, the Hide below
        // returns at the _hiding check and the listener's delay is the one that counts.
        dialog->onSuccess.Dispatch();
        dialog->Hide(kHideAfterEarnDelay);
    });
}

void RvOpenTileDialog::Hide(float delay) {
    if (_hiding) return;
    // Set before the base call, so a Hide raised from within it returns at once. The flag is not
    // reset in this class, so an instance hides a single time.
    _hiding = true;
    UIDialogWindow::Hide(delay);
}

void RvOpenTileDialog::ShowContent(Eng::Sequence& seq) {
    if (OrvikCore::Game::RVOfferPanel* panel = _rvOfferPanel.Get()) panel->AppearOfferAnimation(seq);
}

}  // namespace OrvikSDK::Modules::IdleArcade
