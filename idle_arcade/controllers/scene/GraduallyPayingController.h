#pragma once

#include <functional>

#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game_framework/controllers/ControllerInternal.h"
#include "game_framework/softcurrency/SoftCurrencyView.h"

namespace Eng {
class Transform;
}

namespace OrvikCore::Game {
class EngineEventProvider;
class IHapticService;
class PlayerSoftCurrencyCollectModel;
}  // namespace OrvikCore::Game

namespace OrvikSDK::Modules::IdleArcade {

class BuyableItem;
class InteractorCharactersCollection;
class MainCharacterView;
class PopUpSpawnerController;

// Pays for what the player stands on, a little at a time: every `timeout` seconds a step of about
// a twentieth of the price (with the defaults) moves from the player's money into the item, with a
// bill flying from the player to it, until it is paid, the money runs out or the player leaves.
// Each step is a whole amount taken from the money and handed to the payee at once, so what is
// paid plus what is left is always what the player had.
class GraduallyPayingController : public OrvikCore::Game::ControllerInternal<> {
public:
    InteractorCharactersCollection* interactorCharactersCollection = nullptr;
    OrvikCore::Game::PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    OrvikCore::Game::EngineEventProvider* uep = nullptr;
    Eng::Di::Optional<OrvikCore::Game::IHapticService> hapticService;
    OrvikCore::Game::SoftCurrencyView::Pool* pool3D = nullptr;
    PopUpSpawnerController* popUpSpawnerController = nullptr;

    ~GraduallyPayingController() override;

    // What is left of the item's price, into the item; no money makes the item say so.
    void Run(BuyableItem* buyableItem);
    // `needToPay` in steps handed to `onPay`, the bills flying to `target`; `onNoMoney` when the
    // money is gone before the end.
    void Run(std::function<void(int)> onPay, int needToPay, Eng::Transform* target, std::function<void()> onNoMoney);
    // The same; without money the "NoMoney" notice rises over the player.
    void Run(std::function<void(int)> onPay, int needToPay, Eng::Transform* target);
    // Ends the payment (the player left the spot), and is how a payment ends by itself.
    void Stop();
    bool isRunning() const { return _runRoutine.IsRunning(); }

    // The amount of each step for a payment of `needToPay`: the rate rounded up.
    static int StepOf(int needToPay);

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    Eng::Routine PayRoutine(std::function<void(int)> onPay, int needToPay, Eng::Ref<Eng::Transform> target,
                            std::function<void()> onNoMoney);
    void NoMoney(const std::function<void()>& onNoMoney);
    void FlyBill(MainCharacterView& from, Eng::Transform& target);
    MainCharacterView* mainCharacter() const;

    Eng::RoutineHandle _runRoutine;
    Eng::Ref<OrvikCore::Game::EngineEventProvider> _host;
};

}  // namespace OrvikSDK::Modules::IdleArcade
