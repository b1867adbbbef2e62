#pragma once

#include "engine/di/Kernel.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace OrvikCore::Game {

class PlayerSoftCurrencyCollectModel;
class PopUpsController;
class SoftCurrencyConsumer;
class SoftCurrencyDisplay;

// Binds the HUD money counters to the player's money and decides what becomes of a picked piece
// once the consumers controller has credited it: it goes back to the pool with a pop-up flying to
// the Collected counter, or onto the consumer's carrier.
class SoftCurrencyPresenter : public ControllerInternal<>, public Eng::Di::IInitializable {
public:
    PlayerSoftCurrencyCollectModel* collectModel = nullptr;
    PopUpsController* popUpsController = nullptr;
    SoftCurrencyView::Pool* pool3D = nullptr;

    void Initialize() override;
    // An Earned counter shows the total, a Collected counter what was collected in the scene; the
    // last Collected counter added is where pick-up pop-ups fly.
    void AddDisplay(SoftCurrencyDisplay* display);
    void SpawnPopUps(const Eng::Vector3& worldPosition) { SpawnPopUps(worldPosition, 1, 0); }
    // Pop-up i starts up to i × radius off the point on X and Y; when each arrives every counter
    // reads the amount again.
    void SpawnPopUps(const Eng::Vector3& worldPosition, int amount, float radius);

    SoftCurrencyDisplay* collectedDisplay() const { return _collectedDisplay.Get(); }

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    void OnPick(SoftCurrencyView* view, SoftCurrencyConsumer* consumer);

    Eng::Ref<SoftCurrencyDisplay> _collectedDisplay;
};

}  // namespace OrvikCore::Game
