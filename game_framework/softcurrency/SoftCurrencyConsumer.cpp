#include "game_framework/softcurrency/SoftCurrencyConsumer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/softcurrency/SoftCurrencyCarrierContainer.h"
#include "game_framework/softcurrency/SoftCurrencyConsumersController.h"

namespace OrvikCore::Game {

void SoftCurrencyConsumer::Fields(Eng::FieldVisitor& v) {
    CoreView::Fields(v);
    v.Field("_pickUpType", _pickUpType);
    v.Field("_carrierContainer", _carrierContainer);
}

void SoftCurrencyConsumer::Inject(Eng::Di::Injector& in) {
    CoreView::Inject(in);
    in(consumersController)(pool3D);
}

void SoftCurrencyConsumer::Construct() {
    consumersController->Add(this);
    if (IsCarrierType() && collectedAmount() > 0) FillCarrier();
}

// Pieces of 1 to 3 that add up to the whole part of the money. What is left below one unit (only a
// damaged save holds such an amount) is not shown: a piece carries whole money.
void SoftCurrencyConsumer::FillCarrier() {
    SoftCurrencyCarrierContainer* carrier = carrierContainer();
    if (!carrier) return;
    std::vector<SoftCurrencyView*> pieces;
    double remaining = collectedAmount();
    while (remaining >= 1.0) {
        const int drawn = Eng::Random::Range(1, 4);
        const int value = static_cast<int>(std::min<double>(drawn, std::floor(remaining)));
        SoftCurrencyView* piece = pool3D->Spawn();
        piece->SetCapacity(value);
        pieces.push_back(piece);
        remaining -= value;
    }
    carrier->Add(pieces);
}

void SoftCurrencyConsumer::OnUse(double amount) {
    if (!IsCarrierType()) return;
    SoftCurrencyCarrierContainer* carrier = carrierContainer();
    if (!carrier) return;
    const int count = static_cast<int>(carrier->items().size());
    const double left = collectedAmount();
    // The share of the pieces that the money taken is of the money left, in single precision.
    const float share = static_cast<float>(amount / left);
    const float asked = static_cast<float>(count) * share;
    int remove = std::isfinite(asked) ? Eng::SaturateCast<int>(Eng::RoundHalfToEven(asked)) : 0;
    if (remove == count && left >= 1.0) remove = count - 1;
    else if (left < 1.0) remove = count;
    for (int i = 0; i < remove; ++i) {
        SoftCurrencyView* piece = carrier->GetOutLast();
        if (!piece) break;
        if (piece->returnToPoolOnPickUp) pool3D->Despawn(piece);
        else Eng::Object::Destroy(piece->sceneObject());
    }
}

void SoftCurrencyConsumer::OnDestroy() {
    CoreView::OnDestroy();
    if (consumersController) consumersController->Remove(this);
}

}  // namespace OrvikCore::Game
