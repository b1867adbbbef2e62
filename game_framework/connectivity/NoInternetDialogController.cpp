#include "game_framework/connectivity/NoInternetDialogController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/connectivity/InternetConnectionCheckController.h"
#include "game_framework/connectivity/NoInternetDialog.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/signals/OCStr.h"
#include "game_framework/ui/overlays/TransitionOverlayManager.h"
#include "game_framework/ui/windows/UIWindowFactory.h"

namespace OrvikCore::Game {

NoInternetDialogController::~NoInternetDialogController() { Dispose(); }

void NoInternetDialogController::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(internetConnectionCheck)(transitionOverlayManager)(uiWindowFactory)(pauseController);
}

void NoInternetDialogController::Construct() {
    ListenForError();
    // A scene loaded while the connection is known to be lost: the dialog follows the overlay.
    if (!internetConnectionCheck->hasConnection) RunDialogOnceOverlayHidden();
}

void NoInternetDialogController::RunDialogOnceOverlayHidden() {
    if (!OverlayShowing()) {
        RunDialog();
        return;
    }
    if (!_overlayHideComplete)
        _overlayHideComplete = transitionOverlayManager->overlay()->hideComplete().On([this] { RunDialog(); });
}

bool NoInternetDialogController::OverlayShowing() const {
    const TransitionOverlay* overlay = transitionOverlayManager->overlay();
    return overlay && overlay->active;
}

void NoInternetDialogController::ListenForError() {
    internetConnectionCheck->onError.On(this, &NoInternetDialogController::OnError, true);
}

void NoInternetDialogController::EndOverlayHideComplete() {
    if (_overlayHideComplete) _overlayHideComplete->Off();
    _overlayHideComplete.reset();
}

void NoInternetDialogController::RunDialog() {
    // Also while the dialog is on its way: an error in between must not ask for a second one.
    if (_dialog || _creating) return;
    _creating = true;
    _clickCount = 0;
    _pausing = true;
    pauseController->Pause(this);
    uiWindowFactory->Create<NoInternetDialog>(
        OCStr::NoInternet, transitionOverlayManager->belowContainer(),
        [this](NoInternetDialog* dialog) { OnDialogCreated(dialog); }, false);
}

void NoInternetDialogController::OnDialogCreated(NoInternetDialog* dialog) {
    // The factory drops what arrives after its scene has gone, and this controller goes with it.
    _creating = false;
    _dialog = dialog;
    dialog->ignoreTimeScale(true);
    if (Eng::Button* refresh = dialog->btnRefresh()) refresh->onClick.AddListener([this] { OnRefreshClick(); });
    dialog->Show();
    internetConnectionCheck->onSuccess.On(this, &NoInternetDialogController::OnSuccess, true);
}

void NoInternetDialogController::OnRefreshClick() {
    ++_clickCount;
    if (NoInternetDialog* dialog = _dialog.Get()) dialog->ShowSpinner(true);
    const double wait = std::min(_clickCount * kRefreshDelayStep, kRefreshDelayMax);
    Eng::Engine::Get().delayedCalls().After(wait, this, [this] {
        internetConnectionCheck->Restart();
        ListenForError();
    });
}

void NoInternetDialogController::OnSuccess() {
    internetConnectionCheck->onSuccess.Off(this, &NoInternetDialogController::OnSuccess);
    ListenForError();
    EndOverlayHideComplete();
    NoInternetDialog* dialog = _dialog.Get();
    if (!dialog) return;
    _pausing = false;
    pauseController->Resume(this);
    dialog->Hide();
    _dialog = nullptr;
}

void NoInternetDialogController::OnError() {
    internetConnectionCheck->onError.Off(this, &NoInternetDialogController::OnError);
    if (NoInternetDialog* dialog = _dialog.Get()) {
        dialog->ShowSpinner(false);
        return;
    }
    // While the overlay is up the dialog waits for it: dropping the error here would leave a scene
    // whose overlay is still hiding unblocked and deaf to further errors. A scene load that is
    // under way ends the wait with this controller.
    RunDialogOnceOverlayHidden();
}

void NoInternetDialogController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    internetConnectionCheck->onSuccess.Off(this, &NoInternetDialogController::OnSuccess);
    internetConnectionCheck->onError.Off(this, &NoInternetDialogController::OnError);
    EndOverlayHideComplete();
    if (Eng::Engine* engine = Eng::Engine::Current()) engine->delayedCalls().CancelAll(this);
    // The dialog sits above the scenes: one left open (or on its way) by a scene that goes would
    // hold the game paused for ever, injected with what went with the scene. The next scene looks
    // again.
    if (_pausing) pauseController->Resume(this);
    _pausing = false;
    if (NoInternetDialog* dialog = _dialog.Get()) Eng::Object::Destroy(dialog->sceneObject());
    _dialog = nullptr;
}

}  // namespace OrvikCore::Game
