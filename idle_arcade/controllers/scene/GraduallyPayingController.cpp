/*
 * Takes a price from the player in timed steps, with a bill flying to the target at each step. The
 * Run overloads end in the one with four arguments, which refuses a second payment while one is
 * running and starts PayRoutine on uep. The routine ends through Stop, whether the price is paid
 * or the money runs out. Steps already taken are not refunded when a payment stops halfway.
 */
#include "idle_arcade/controllers/scene/GraduallyPayingController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/softcurrency/PlayerSoftCurrencyCollectModel.h"
#include "idle_arcade/controllers/scene/InteractorCharactersCollection.h"
#include "idle_arcade/controllers/scene/PopUpSpawnerController.h"
#include "idle_arcade/settings/GraduallyPayingSettings.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/buying/BuyableItem.h"
#include "idle_arcade/views/characters/MainCharacterView.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

namespace {
// The player steps back to this distance from what it pays for.
constexpr float kPayDistance = 1;
constexpr float kTurnDuration = 0.3f;
constexpr float kBillFlight = 0.2f;
}  // namespace

void GraduallyPayingController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(interactorCharactersCollection)(playerSoftCurrencyCollectModel)(uep)(hapticService)(pool3D)(popUpSpawnerController);
    // The Ref shows whether the host still exists, which the raw uep can't; the destructor and
    // Stop rely on it.
    _host = uep;
}

// The routine runs on a host that outlives the scene: it must not outlive its controller.
GraduallyPayingController::~GraduallyPayingController() {
    if (OrvikCore::Game::EngineEventProvider* host = _host.Get()) host->StopRoutine(_runRoutine);
}

MainCharacterView* GraduallyPayingController::mainCharacter() const {
    return interactorCharactersCollection->mainCharacterView();
}

// Sizes a step so that the whole price takes about maxDuration; minRate makes small prices finish
// sooner. With timeout 0.1, maxDuration 2 and a minRate of at most 6, a price of 101 gives 5.05,
// rounded up to 6: sixteen steps of 6 and a last one of 5.
int GraduallyPayingController::StepOf(int needToPay) {
    const GraduallyPayingSettings& settings = GraduallyPayingSettings::def();
    // In single precision, as the settings are: 0.1 × 100 / 2 is 5 there, a hair above 5 in double.
    const float rate = std::max(settings.timeout * static_cast<float>(needToPay) / settings.maxDuration,
                                static_cast<float>(settings.minRate));
    return static_cast<int>(std::ceil(rate));
}

void GraduallyPayingController::Run(BuyableItem* buyableItem) {
    // The callbacks outlive this call, so they hold a Ref and do nothing once the item is
    // destroyed. The price is read once, at the start.
    Eng::Ref<BuyableItem> item(buyableItem);
    Run(
        [item](int step) {
            if (BuyableItem* payee = item.Get()) payee->Pay(step);
        },
        buyableItem->leftToPay(), buyableItem->transform(),
        [item] {
            if (BuyableItem* payee = item.Get()) payee->NoMoney();
        });
}

void GraduallyPayingController::Run(std::function<void(int)> onPay, int needToPay, Eng::Transform* target) {
    Run(std::move(onPay), needToPay, target, [this] {
        if (MainCharacterView* player = mainCharacter())
            popUpSpawnerController->SpawnNoMoney(player->transform()->position());
    });
}

void GraduallyPayingController::Run(std::function<void(int)> onPay, int needToPay, Eng::Transform* target,
                                    std::function<void()> onNoMoney) {
    if (isRunning()) {
        Eng::Debug::LogError("Already ran.");
        return;
    }
    // Ends before anything starts, so neither Run nor Stop is signalled. A total of 0.5 passes
    // this test, but PayRoutine truncates it to 0 and ends there with NoMoney and Stop.
    if (playerSoftCurrencyCollectModel->total() <= 0) {
        NoMoney(onNoMoney);
        return;
    }
    _runRoutine = uep->StartRoutine(PayRoutine(std::move(onPay), needToPay, target, std::move(onNoMoney)));
    if (MainCharacterView* player = mainCharacter()) player->SetRainBills();
    hub->Get<IASgnl::GraduallyPayingSignals::Run>()->Dispatch();
}

void GraduallyPayingController::NoMoney(const std::function<void()>& onNoMoney) {
    if (onNoMoney) onNoMoney();
    hub->Get<IASgnl::Misc::NoMoney>()->Dispatch();
}

void GraduallyPayingController::Stop() {
    if (MainCharacterView* player = mainCharacter()) player->SetIdle();
    if (OrvikCore::Game::EngineEventProvider* host = _host.Get()) host->StopRoutine(_runRoutine);
    _runRoutine = {};
    hub->Get<IASgnl::GraduallyPayingSignals::Stop>()->Dispatch();
}

Eng::Routine GraduallyPayingController::PayRoutine(std::function<void(int)> onPay, int needToPay,
                                                   Eng::Ref<Eng::Transform> target, std::function<void()> onNoMoney) {
    if (MainCharacterView* player = mainCharacter(); player && target) {
        Eng::Transform* body = player->transform();
        const Eng::Vector3 at = target->position();
        const Eng::Vector3 offset = body->position() - at;
        if (offset.magnitude() < kPayDistance) {
            // A player 0.5 away is moved out to 1 along the same direction. At practically zero
            // distance there is no direction to normalize, so the target's own position is used.
            const Eng::Vector3 stand = offset.magnitude() <= 1e-5f ? at : at + offset.normalized() * kPayDistance;
            Eng::Tweens::Move(body, stand, kTurnDuration).SetLink(player->sceneObject());
        }
        Eng::Tweens::LookAt(body, Eng::Vector3(at.x, 0, at.z), kTurnDuration).SetLink(player->sceneObject());
    }
    // This wait lets Run store the routine handle, set the rain of bills and signal Run before the
    // first payment or a Stop can happen.
    co_await Eng::WaitForNextFrame{};

    const float timeout = GraduallyPayingSettings::def().timeout;
    const int rate = StepOf(needToPay);
    int paid = 0;
    while (paid != needToPay) {
        // Whole money only: a step never takes a fraction, nor more than the player has.
        const int money = static_cast<int>(std::trunc(playerSoftCurrencyCollectModel->total()));
        // With a rate of 5 and 3 left, this step pays 3; the next finds 0 and ends the payment as
        // NoMoney.
        int step = std::min(rate, money);
        if (step <= 0) {
            NoMoney(onNoMoney);
            Stop();
            co_return;
        }
        // The cap makes paid land exactly on needToPay, which the loop's != test depends on: a
        // price of 12 at rate 5 goes 5, 5, 2.
        step = std::min(step, needToPay - paid);
        paid += step;
        playerSoftCurrencyCollectModel->Use(step);
        if (onPay) onPay(step);
        if (hapticService) hapticService->Selection();
        if (MainCharacterView* player = mainCharacter(); player && target) FlyBill(*player, *target);
        co_await Eng::WaitForSeconds(timeout);
    }
    Stop();
}

void GraduallyPayingController::FlyBill(MainCharacterView& from, Eng::Transform& target) {
    Eng::Transform* point = from.rainBillsPoint() ? from.rainBillsPoint() : from.transform();
    OrvikCore::Game::SoftCurrencyView* bill = pool3D->Spawn();
    if (!bill) return;
    bill->SetVariant(0);
    bill->pickable = false;
    Eng::Transform* t = bill->transform();
    t->SetParent(nullptr);
    bill->SetPortable();
    t->SetPositionAndRotation(point->position(), point->rotation());
    // Copied to a local so that the completion callback doesn't capture the controller, which may
    // be destroyed while the bill is in flight.
    OrvikCore::Game::SoftCurrencyView::Pool* pool = pool3D;
    Eng::Ref<OrvikCore::Game::SoftCurrencyView> ref(bill);
    Eng::Tweens::Move(t, target.position(), kBillFlight).SetId(t).OnComplete([pool, ref] {
        if (OrvikCore::Game::SoftCurrencyView* done = ref.Get()) pool->Despawn(done);
    });
    // The random vector is at most 1 long, so the spin is at most 720 degrees; FastBeyond360
    // allows turns over 360 instead of taking the shortest way.
    Eng::Tweens::Rotate(t, Eng::Random::insideUnitSphere() * 720.0f, kBillFlight, Eng::RotateMode::FastBeyond360).SetId(t);
}

}  // namespace OrvikSDK::Modules::IdleArcade
