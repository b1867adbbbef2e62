/*
 * Links picks, pop-ups and counters through the signal hub and the collect model. A Pick signal
 * reaches OnPick, which hands the piece to a carrier, pools it or hides it, and may start a
 * pop-up. When the pop-up completes it fires the model's change signal, and the counters bound by
 * AddDisplay read their amounts again. The hub must be set before Initialize, which subscribes
 * through it.
 */
#include "game_framework/softcurrency/SoftCurrencyPresenter.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/popups/PopUpViews.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyConsumer.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "game_framework/softcurrency/SoftCurrencyDisplay.h"

namespace OrvikCore::Game {

void SoftCurrencyPresenter::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(collectModel)(popUpsController)(pool3D);
}

void SoftCurrencyPresenter::Initialize() {
    hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->On(this, &SoftCurrencyPresenter::OnPick);
}

void SoftCurrencyPresenter::OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer) {
    switch (consumer->pickUpType()) {
        case PickUpType::Carrier: {
            // A full carrier keeps the credit and leaves the piece where it is (no longer pickable).
            SoftCurrencyCarrierContainer* carrier = consumer->carrierContainer();
            if (carrier && carrier->HasSpace()) carrier->AddWithAnimation(view, nullptr);
            break;
        }
        case PickUpType::PopUp: {
            // Read before the piece is despawned, because the pool re-parents it.
            const Eng::Vector3 at = view->transform()->position();
            if (view->returnToPoolOnPickUp) pool3D->Despawn(view);
            else view->sceneObject()->SetActive(false);
            // Consumers other than the player's take the piece without a pop-up.
            if (dynamic_cast<PlayerSoftCurrencyConsumer*>(consumer)) SpawnPopUps(at, 1, 0);
            break;
        }
        case PickUpType::None: break;
    }
}

void SoftCurrencyPresenter::SpawnPopUps(const Eng::Vector3& worldPosition, int amount, float radius) {
    for (int i = 0; i < amount; ++i) {
        SoftCurrencyPopUpView* popUp = popUpsController->SpawnForWorld<SoftCurrencyPopUpView>();
        if (!popUp) continue;
        popUp->transform()->SetLocalScale(Eng::Vector3::one);
        const float rx = Eng::Random::Range(-radius, radius);
        const float ry = Eng::Random::Range(-radius, radius);
        const float step = static_cast<float>(i);
        // The offset grows with the index, so pop-up 0 starts exactly on the point; with radius
        // 10, pop-up 2 starts within 20 of it on X and on Y.
        const Eng::Vector3 start = worldPosition + Eng::Vector3(rx * step, ry * step, 0);
        // Subscribed before the flight, which ends at once when there is no counter to fly to.
        PlayerSoftCurrencyCollectModel* model = collectModel;
        // Captures the model rather than this, so the callback does not depend on the presenter
        // still existing when the flight ends.
        popUp->onComplete.Once([model] { model->DispatchChange(); });
        popUp->Fly(_collectedDisplay.Get(), start);
    }
}

void SoftCurrencyPresenter::AddDisplay(SoftCurrencyDisplay* display) {
    PlayerSoftCurrencyCollectModel* model = collectModel;
    const bool collected = display->type() == SoftCurrencyDisplayType::Collected;
    // Captures by value, since this reader is copied into the change callback and outlives the
    // call.
    auto amount = [model, collected] { return collected ? model->collectedDuringLevel() : model->total(); };
    display->SetAmount(amount(), false);
    Eng::Ref<SoftCurrencyDisplay> shown(display);
    // The signal's argument is ignored and the amount is read afresh from the model. The display
    // is held by Ref, so a destroyed one is skipped, and OffWhen gives the condition for ending
    // the subscription.
    model->onChange
        .On([shown, amount](std::uint32_t) {
            if (SoftCurrencyDisplay* d = shown.Get()) d->SetAmount(amount(), true);
        })
        ->OffWhen([shown] { return !shown || shown->isDestroyed(); }, false);
    if (collected) _collectedDisplay = display;
}

}  // namespace OrvikCore::Game
