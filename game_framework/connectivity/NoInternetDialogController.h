#pragma once

#include "engine/di/Kernel.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"

namespace OrvikCore::Game {

class InternetConnectionCheckController;
class NoInternetDialog;
class PauseController;
class TransitionOverlayManager;
class UIWindowFactory;

// Turns a lost connection into a blocking dialog: the game pauses behind "NoInternet" until a check
// succeeds. While the transition overlay is up, the dialog waits for it to finish hiding. A refresh
// press shows the spinner and checks again after a wait that grows by 0.75 s a press, up to 3 s.
class NoInternetDialogController : public CoreController, public Eng::Di::IDisposable {
public:
    static constexpr double kRefreshDelayStep = 0.75;
    static constexpr double kRefreshDelayMax = 3.0;

    InternetConnectionCheckController* internetConnectionCheck = nullptr;
    TransitionOverlayManager* transitionOverlayManager = nullptr;
    UIWindowFactory* uiWindowFactory = nullptr;
    PauseController* pauseController = nullptr;

    ~NoInternetDialogController() override;

    NoInternetDialog* dialog() const { return _dialog.Get(); }
    int clickCount() const { return _clickCount; }

    void Construct() override;
    void Dispose() override;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    bool OverlayShowing() const;
    void RunDialog();
    void RunDialogOnceOverlayHidden();
    void OnDialogCreated(NoInternetDialog* dialog);
    void OnRefreshClick();
    void OnSuccess();
    void OnError();
    void ListenForError();
    void EndOverlayHideComplete();

    Eng::Ref<NoInternetDialog> _dialog;
    OrvikSignals::CallbackHandle _overlayHideComplete;
    int _clickCount = 0;
    bool _creating = false;
    bool _pausing = false;
    bool _disposed = false;
};

}  // namespace OrvikCore::Game
