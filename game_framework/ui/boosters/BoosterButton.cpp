/*
 * Ties a booster's button to the boosters controller and the signal hub, so that the amount text
 * follows what the controller reports. Construct does the setup in order: runner, the derived
 * class's InitInternal, click, first refresh, then the Earn and Run subscriptions. Both signals
 * carry a booster id, and other ids are ignored. Subscriptions go into one shared list that
 * Unsubscribe empties.
 */
#include "game_framework/ui/boosters/BoosterButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game_framework/controllers/scene/BoostersController.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

BoosterButton::~BoosterButton() { Unsubscribe(); }

void BoosterButton::Fields(Eng::FieldVisitor& v) {
    CoreUIView::Fields(v);
    v.Field("_txtAmount", _txtAmount);
    v.Field("_dataConfig", _dataConfig);
}

void BoosterButton::Inject(Eng::Di::Injector& in) {
    CoreUIView::Inject(in);
    in(controller)(buttonUiClickSfxPlayer)(hapticService);
}

const std::string& BoosterButton::id() const {
    static const std::string none;
    return _dataConfig ? _dataConfig->id : none;
}

Eng::Button* BoosterButton::button() {
    if (!_button) _button = GetComponent<Eng::Button>();
    return _button.Get();
}

void BoosterButton::Construct() {
    CoreUIView::Construct();
    if (!controller) {
        sceneObject()->SetActive(false);
        return;
    }
    // Must come before InitInternal, where BoosterRunButton subscribes to the runner.
    _runner = controller->GetRunner(id());
    InitInternal();
    sceneObject()->SetActive(true);
    if (Eng::Button* click = button()) {
        click->onClick.AddListener([this] {
            action()();
            if (buttonUiClickSfxPlayer) buttonUiClickSfxPlayer->Play();
        });
    }
    ValidateInternal(false);
    using S = OCSgnl::BoosterSignals;
    _subscriptions.push_back(hub->Get<S::Earn>()->On([this](const std::string& boosterId) {
        if (boosterId != id()) return;
        // The amount is refreshed before OnEarn, so a derived effect starts over the current
        // number.
        ValidateInternal(false);
        OnEarn();
    }));
    _subscriptions.push_back(hub->Get<S::Run>()->On([this](const std::string& boosterId) {
        if (boosterId == id()) ValidateInternal(false);
    }));
}

void BoosterButton::ValidateInternal(bool animate) {
    (void)animate;
    if (Eng::Text* amount = _txtAmount.Get(); amount && controller)
        amount->text = Eng::Format("x{0}", controller->GetAmount(id()));
}

// Called by both OnDestroy and the destructor; the second call finds an empty list. The callbacks
// capture this, so they have to be off before the button is gone.
void BoosterButton::Unsubscribe() {
    for (const auto& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
    _subscriptions.clear();
}

void BoosterButton::OnDestroy() {
    Unsubscribe();
    CoreUIView::OnDestroy();
}

}  // namespace OrvikCore::Game
