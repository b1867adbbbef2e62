/*
 * Ties a consumer to the player's money model: picks are paid in through AddCurrency, and the
 * model's spending signal comes back to OnUse.
 */
#include "game_framework/softcurrency/PlayerSoftCurrencyConsumer.h"

#include "engine/data/TypeRegistry.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PlayerSoftCurrencyConsumer);

void PlayerSoftCurrencyConsumer::Inject(Eng::Di::Injector& in) {
    SoftCurrencyConsumer::Inject(in);
    in(collectModel);
}

double PlayerSoftCurrencyConsumer::collectedAmount() { return collectModel->collected(); }

void PlayerSoftCurrencyConsumer::AddCurrency(int amount) { collectModel->Earn(amount, true); }

void PlayerSoftCurrencyConsumer::Construct() {
    // The base registers this consumer and fills its carrier, which already reads collectedAmount,
    // so collectModel must be injected by now.
    SoftCurrencyConsumer::Construct();
    Eng::Ref<PlayerSoftCurrencyConsumer> self(this);
    collectModel->onUse
        .On([self](double amount) {
            if (PlayerSoftCurrencyConsumer* consumer = self.Get()) consumer->OnUse(amount);
        })
        ->OffWhen([self] { return !self; }, false);
}

}  // namespace OrvikCore::Game
