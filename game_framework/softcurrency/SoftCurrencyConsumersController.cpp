#include "game_framework/softcurrency/SoftCurrencyConsumersController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/softcurrency/SoftCurrencyConsumer.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

void SoftCurrencyConsumersController::Construct() {
    hub->Get<OCSgnl::SoftCurrencySignals::Pick>()->On(this, &SoftCurrencyConsumersController::OnPick);
}

// A credited piece is spent: it may not credit again before it is spawned anew, whatever its
// listeners do with it (a full carrier leaves it in the world, and a piece touching two consumers
// in one physics step would otherwise be paid twice).
void SoftCurrencyConsumersController::OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer) {
    consumer->AddCurrency(view->capacity);
    view->pickable = false;
}

void SoftCurrencyConsumersController::Add(SoftCurrencyConsumer* consumer) {
    if (std::find(_consumers.begin(), _consumers.end(), consumer) != _consumers.end()) {
        Eng::Debug::LogError("Already has this user " + consumer->sceneObject()->name());
        return;
    }
    _consumers.emplace_back(consumer);
}

void SoftCurrencyConsumersController::Remove(SoftCurrencyConsumer* consumer) {
    auto it = std::find(_consumers.begin(), _consumers.end(), consumer);
    if (it != _consumers.end()) _consumers.erase(it);
}

}  // namespace OrvikCore::Game
